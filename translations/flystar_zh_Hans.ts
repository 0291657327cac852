<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Alternatives</name>
        <message>
            <source>%1, %2</source>
            <translation>%1、%2</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <translation>%1 或 %2</translation>
        </message>
    </context>
    <context>
        <name>BearingField</name>
        <message>
            <source>大空亡：向度在兩卦交界 1.5° 之內</source>
            <translation>大空亡：向度在两卦交界 1.5° 之内</translation>
        </message>
        <message>
            <source>小空亡：向度在同卦兩山交界 1.5° 之內</source>
            <translation>小空亡：向度在同卦两山交界 1.5° 之内</translation>
        </message>
        <message>
            <source>向（朝向）的羅盤度數，0 至未滿 360，可有小數，例如 202.4；按 Enter 套用</source>
            <translation>向（朝向）的罗盘度数，0 至未满 360，可有小数，例如 202.4；按 Enter 套用</translation>
        </message>
        <message>
            <source>「%1」不是向度：請輸入 0 至未滿 360 的度數，例如 202.5</source>
            <translation>“%1”不是向度：请输入 0 至未满 360 的度数，例如 202.5</translation>
        </message>
    </context>
    <context>
        <name>BuiltDateDialog</name>
        <message>
            <source>建造或入住的日期（定其元運）：</source>
            <translation>建造或入住的日期（定其元运）：</translation>
        </message>
        <message>
            <source>依日期定元運</source>
            <translation>依日期定元运</translation>
        </message>
        <message>
            <source>建造或入住日期</source>
            <translation>建造或入住日期</translation>
        </message>
    </context>
    <context>
        <name>CaseDialog</name>
        <message>
            <source>向度</source>
            <translation>向度</translation>
        </message>
        <message>
            <source>坐山</source>
            <translation>坐山</translation>
        </message>
        <message>
            <source>隨年份</source>
            <translation>随年份</translation>
        </message>
        <message>
            <source>建造日期</source>
            <translation>建造日期</translation>
        </message>
        <message>
            <source>元運</source>
            <translation>元运</translation>
        </message>
        <message>
            <source>新增住戶</source>
            <translation>新增住户</translation>
        </message>
        <message>
            <source>移除住戶</source>
            <translation>移除住户</translation>
        </message>
        <message>
            <source>案例資料</source>
            <translation>案例资料</translation>
        </message>
        <message>
            <source>大門朝向的羅盤度數，由北順時針</source>
            <translation>大门朝向的罗盘度数，由北顺时针</translation>
        </message>
        <message>
            <source>依向度</source>
            <translation>依向度</translation>
        </message>
        <message>
            <source>用替卦</source>
            <translation>用替卦</translation>
        </message>
        <message>
            <source>不用替卦</source>
            <translation>不用替卦</translation>
        </message>
        <message>
            <source>備註最多 %1 字，多出的字不會加入。</source>
            <translation>备注最多 %1 字，多出的字不会加入。</translation>
        </message>
        <message>
            <source>客戶</source>
            <translation>客户</translation>
        </message>
        <message>
            <source>地址</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>朝向</source>
            <translation>朝向</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>替卦</translation>
        </message>
        <message>
            <source>備註</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>姓名</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>出生日期</source>
            <translation>出生日期</translation>
        </message>
        <message>
            <source>性別</source>
            <translation>性别</translation>
        </message>
        <message>
            <source>住戶</source>
            <translation>住户</translation>
        </message>
        <message>
            <source>男</source>
            <translation>男</translation>
        </message>
        <message>
            <source>女</source>
            <translation>女</translation>
        </message>
        <message>
            <source>量度</source>
            <translation>量度</translation>
        </message>
    </context>
    <context>
        <name>CaseDocument</name>
        <message>
            <source>新案例</source>
            <translation>新案例</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>挨星</translation>
        </message>
        <message>
            <source>%1 — 挨星 [*]</source>
            <translation>%1 — 挨星 [*]</translation>
        </message>
        <message>
            <source>no case is open</source>
            <translation>没有打开的案例</translation>
        </message>
    </context>
    <context>
        <name>CaseFile</name>
        <message>
            <source>an object is not closed, or a comma is missing</source>
            <translation>对象没有结束，或少了逗号</translation>
        </message>
        <message>
            <source>a colon is missing after a name</source>
            <translation>名称后少了冒号</translation>
        </message>
        <message>
            <source>a list is not closed, or a comma is missing</source>
            <translation>列表没有结束，或少了逗号</translation>
        </message>
        <message>
            <source>a comma is missing</source>
            <translation>少了逗号</translation>
        </message>
        <message>
            <source>not a JSON value</source>
            <translation>不是 JSON 的值</translation>
        </message>
        <message>
            <source>the text ends inside a number</source>
            <translation>文字在数字中间结束</translation>
        </message>
        <message>
            <source>not a number JSON can hold</source>
            <translation>不是 JSON 能表示的数字</translation>
        </message>
        <message>
            <source>a backslash escape is not valid</source>
            <translation>反斜杠转义字符无效</translation>
        </message>
        <message>
            <source>the text is not UTF-8</source>
            <translation>文字不是 UTF-8</translation>
        </message>
        <message>
            <source>a string is not closed</source>
            <translation>字符串没有结束</translation>
        </message>
        <message>
            <source>a name is missing after a comma</source>
            <translation>逗号后少了名称</translation>
        </message>
        <message>
            <source>nested too deeply</source>
            <translation>嵌套层次太深</translation>
        </message>
        <message>
            <source>too large</source>
            <translation>太大</translation>
        </message>
        <message>
            <source>something follows the end of the document</source>
            <translation>文档结束后还有其他内容</translation>
        </message>
        <message>
            <source>too large for a case (over %1 MiB)</source>
            <translation>太大，不能是案例（超过 %1 MiB）</translation>
        </message>
        <message>
            <source>%1 is %2, not %3</source>
            <translation>%1 是 %2，不是%3</translation>
        </message>
        <message>
            <source>%1 must be %2, not %3</source>
            <translation>%1 必须是%2，不是 %3</translation>
        </message>
        <message>
            <source>a bearing of at least 0 and below 360</source>
            <translation>介于 0 至未满 360 的度数</translation>
        </message>
        <message>
            <source>a whole number from 1 to 9</source>
            <translation>从 1 到 9 的整数</translation>
        </message>
        <message>
            <source>a date (YYYY-MM-DD)</source>
            <translation>日期（YYYY-MM-DD）</translation>
        </message>
        <message>
            <source>a date from %1 to %2</source>
            <translation>从 %1 到 %2 年的日期</translation>
        </message>
        <message>
            <source>%1 holds %2 characters, more than the %3 a case's notes hold</source>
            <translation>%1 有 %2 字，超过案例备注最多的 %3 字</translation>
        </message>
        <message>
            <source>line %1, column %2</source>
            <translation>第 %1 行第 %2 个字符</translation>
        </message>
        <message>
            <source>a string</source>
            <translation>字符串</translation>
        </message>
        <message>
            <source>not a flystar case (it has no %1)</source>
            <translation>不是挨星案例（没有 %1）</translation>
        </message>
        <message>
            <source>not a flystar case (%1 is %2, not "%3")</source>
            <translation>不是挨星案例（%1 是 %2，不是 "%3"）</translation>
        </message>
        <message>
            <source>%1 is missing</source>
            <translation>缺少 %1</translation>
        </message>
        <message>
            <source>a whole number</source>
            <translation>整数</translation>
        </message>
        <message>
            <source>a version number (1 or more)</source>
            <translation>版本号（1 或以上）</translation>
        </message>
        <message>
            <source>case version %1 is newer than this program reads (version %2)</source>
            <translation>案例版本 %1 比本程序能读的新（版本 %2）</translation>
        </message>
        <message>
            <source>a number or null</source>
            <translation>数字或 null</translation>
        </message>
        <message>
            <source>a string or null</source>
            <translation>字符串或 null</translation>
        </message>
        <message>
            <source>both %1 and %2 are set: a case has only one of them</source>
            <translation>%1 与 %2 都有值：案例只能有其中一个</translation>
        </message>
        <message>
            <source>neither %1 nor %2 is set: a case has one of them</source>
            <translation>%1 与 %2 都没有值：案例须有其中一个</translation>
        </message>
        <message>
            <source>%1 is %2, not one of the 24 mountains: give the character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1)</source>
            <translation>%1 是 %2，不是二十四山之一：请写其字（丙）、有无声调符号的拼音（bing、Bing、bǐng）或罗盘代号（S1）</translation>
        </message>
        <message>
            <source>a date string or null</source>
            <translation>日期字符串或 null</translation>
        </message>
        <message>
            <source>both %1 and %2 are set: a case has at most one of them</source>
            <translation>%1 与 %2 都有值：案例最多只能有其中一个</translation>
        </message>
        <message>
            <source>one of %1 or %2</source>
            <translation>以下之一：%1 或 %2</translation>
        </message>
        <message>
            <source>a list or null</source>
            <translation>列表或 null</translation>
        </message>
        <message>
            <source>a list of objects</source>
            <translation>对象的列表</translation>
        </message>
        <message>
            <source>a birth from 1900 to 2100 (YYYY-MM-DD, or with a time THH:MM)</source>
            <translation>从 1900 到 2100 年的出生日期（YYYY-MM-DD，或加上时间 THH:MM）</translation>
        </message>
        <message>
            <source>"male" or "female"</source>
            <translation>字符串 "male" 或 "female"</translation>
        </message>
        <message>
            <source>true, false or null</source>
            <translation>以下之一：true、false 或 null</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>“%1”：%2</translation>
        </message>
        <message>
            <source>the file is empty, not a case</source>
            <translation>文件是空的，不是案例</translation>
        </message>
        <message>
            <source>%1: the JSON is broken (%2)</source>
            <translation>%1：JSON 有误（%2）</translation>
        </message>
        <message>
            <source>not a flystar case (the JSON is not an object)</source>
            <translation>不是挨星案例（JSON 不是对象）</translation>
        </message>
        <message>
            <source>cannot read '%1': %2</source>
            <translation>无法读取“%1”：%2</translation>
        </message>
        <message>
            <source>an object or null</source>
            <translation>对象或 null</translation>
        </message>
        <message>
            <source>3 or 4.5</source>
            <translation>数值 3 或 4.5</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>布尔值 true 或 false</translation>
        </message>
        <message>
            <source>a time zone this system knows (such as "Asia/Taipei")</source>
            <translation>本系统认得的时区（例如 "Asia/Taipei"）</translation>
        </message>
        <message>
            <source>a date (YYYY-MM-DD) or null</source>
            <translation>日期（YYYY-MM-DD）或 null</translation>
        </message>
        <message>
            <source>degrees between -180 and 180, or null</source>
            <translation>介于 -180 至 180 的度数，或 null</translation>
        </message>
        <message>
            <source>one of the 24 mountains</source>
            <translation>二十四山之一</translation>
        </message>
    </context>
    <context>
        <name>CaseMenuBar</name>
        <message>
            <source>飛星案例 (*.flystar)</source>
            <translation>飞星案例 (*.flystar)</translation>
        </message>
        <message>
            <source>檔案</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>開新案例</source>
            <translation>新建案例</translation>
        </message>
        <message>
            <source>開啟案例…</source>
            <translation>打开案例…</translation>
        </message>
        <message>
            <source>儲存</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>另存新檔…</source>
            <translation>另存为…</translation>
        </message>
        <message>
            <source>匯出報告…</source>
            <translation>导出报告…</translation>
        </message>
        <message>
            <source>結束</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>編輯</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>復原</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>取消復原</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>案例</source>
            <translation>案例</translation>
        </message>
        <message>
            <source>案例資料…</source>
            <translation>案例资料…</translation>
        </message>
        <message>
            <source>無法開啟案例。</source>
            <translation>无法打开案例。</translation>
        </message>
        <message>
            <source>無法儲存案例。</source>
            <translation>无法保存案例。</translation>
        </message>
        <message>
            <source>no year is selected</source>
            <translation>没有选择年份</translation>
        </message>
        <message>
            <source>無法匯出報告。</source>
            <translation>无法导出报告。</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>挨星</translation>
        </message>
        <message>
            <source>不儲存的話，這些變更就會失去。</source>
            <translation>不保存的话，这些更改就会丢失。</translation>
        </message>
        <message>
            <source>要儲存「%1」的變更嗎？</source>
            <translation>要保存“%1”的更改吗？</translation>
        </message>
        <message>
            <source>覆蓋</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>重新載入</source>
            <translation>重新载入</translation>
        </message>
        <message>
            <source>覆蓋會以這裡的案例取代檔案現在的內容；重新載入會讀入檔案現在的內容，放棄這裡未儲存的變更。</source>
            <translation>覆盖会以这里的案例取代文件现在的内容；重新载入会读入文件现在的内容，放弃这里未保存的更改。</translation>
        </message>
        <message>
            <source>「%1」的檔案在開啟或上次儲存之後已被變更。</source>
            <translation>“%1”的文件在打开或上次保存之后已被更改。</translation>
        </message>
        <message>
            <source>無法重新載入案例，視窗裡的案例保持原樣。</source>
            <translation>无法重新载入案例，窗口里的案例保持原样。</translation>
        </message>
        <message>
            <source>案例的檔案已變更，但讀不出案例：視窗裡的案例保持原樣。</source>
            <translation>案例的文件已更改，但读不出案例：窗口里的案例保持原样。</translation>
        </message>
        <message>
            <source>案例的檔案已變更，已重新載入。</source>
            <translation>案例的文件已更改，已重新载入。</translation>
        </message>
        <message>
            <source>另存新檔</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>開啟案例</source>
            <translation>打开案例</translation>
        </message>
        <message>
            <source>匯出報告</source>
            <translation>导出报告</translation>
        </message>
    </context>
    <context>
        <name>CasePlan</name>
        <message>
            <source>%1 must be a data: URL of a PNG or JPEG image in base64</source>
            <translation>%1 必须是 PNG 或 JPEG 图片以 base64 写成的 data: URL</translation>
        </message>
        <message>
            <source>%1 is not valid base64</source>
            <translation>%1 不是有效的 base64</translation>
        </message>
        <message>
            <source>the plan image holds %1 bytes, more than the %2 MB a plan holds</source>
            <translation>平面图图片有 %1 字节，超过平面图最多的 %2 MB</translation>
        </message>
        <message>
            <source>the plan image is not a PNG or JPEG image</source>
            <translation>平面图图片不是 PNG 或 JPEG 图片</translation>
        </message>
        <message>
            <source>the plan image is a broken %1 (its size cannot be read)</source>
            <translation>平面图图片是损坏的 %1（读不出大小）</translation>
        </message>
        <message>
            <source>the plan image is %1 x %2 pixels, more than %3 a side</source>
            <translation>平面图图片为 %1 x %2 像素，每边最多 %3</translation>
        </message>
        <message>
            <source>%1 [%2, %3, %4, %5] is not a box inside the %6 x %7 image</source>
            <translation>%1 [%2, %3, %4, %5] 不是 %6 x %7 图片内的方框</translation>
        </message>
        <message>
            <source>%1 [%2, %3] lies outside %4</source>
            <translation>%1 [%2, %3] 在 %4 之外</translation>
        </message>
        <message>
            <source>%1 is %2, not a bearing of at least 0 and below 360</source>
            <translation>%1 是 %2，不是 0 至未满 360 的度数</translation>
        </message>
        <message>
            <source>"plan" must be an object or null</source>
            <translation>"plan" 必须是对象或 null</translation>
        </message>
        <message>
            <source>%1 must be [left, top, width, height] in the image's pixels</source>
            <translation>%1 必须是以图片像素计的 [左, 上, 宽, 高]</translation>
        </message>
        <message>
            <source>%1 must be [x, y] in the image's pixels</source>
            <translation>%1 必须是以图片像素计的 [x, y]</translation>
        </message>
        <message>
            <source>%1 must be a number</source>
            <translation>%1 必须是数字</translation>
        </message>
        <message>
            <source>%1 is not "sectors" or "grid"</source>
            <translation>%1 不是 "sectors" 或 "grid"</translation>
        </message>
    </context>
    <context>
        <name>ChartActions</name>
        <message>
            <source>no year is selected</source>
            <translation>没有选择年份</translation>
        </message>
        <message>
            <source>'%1' is not a format</source>
            <translation>“%1”不是文件格式</translation>
        </message>
        <message>
            <source>挨星-%1-%2.png</source>
            <translation>挨星-%1-%2.png</translation>
        </message>
        <message>
            <source>另存新檔</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>無法儲存 %1：%2</source>
            <translation>无法保存 %1：%2</translation>
        </message>
        <message>
            <source>the printer did not take the job</source>
            <translation>打印机没有接受打印任务</translation>
        </message>
        <message>
            <source>the printer reported an error</source>
            <translation>打印机报告错误</translation>
        </message>
        <message>
            <source>列印</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>無法列印：%1</source>
            <translation>无法打印：%1</translation>
        </message>
    </context>
    <context>
        <name>ChartExport</name>
        <message>
            <source>the picture is empty</source>
            <translation>图片是空的</translation>
        </message>
        <message>
            <source>the PNG cannot be encoded</source>
            <translation>无法编码 PNG</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>挨星</translation>
        </message>
        <message>
            <source>the SVG cannot be drawn</source>
            <translation>无法绘制 SVG</translation>
        </message>
        <message>
            <source>there is no chart to write</source>
            <translation>没有可写出的飞星盘</translation>
        </message>
    </context>
    <context>
        <name>ChartMenu</name>
        <message>
            <source>複製</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>另存新檔…</source>
            <translation>另存为…</translation>
        </message>
        <message>
            <source>列印…</source>
            <translation>打印…</translation>
        </message>
        <message>
            <source>元運</source>
            <translation>元运</translation>
        </message>
        <message>
            <source>依日期…</source>
            <translation>依日期…</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>替卦</translation>
        </message>
        <message>
            <source>標示本月</source>
            <translation>标示本月</translation>
        </message>
        <message>
            <source>標示流年煞</source>
            <translation>标示流年煞</translation>
        </message>
        <message>
            <source>隨年份</source>
            <translation>随年份</translation>
        </message>
    </context>
    <context>
        <name>ChartReading</name>
        <message>
            <source>%1 %2–%3</source>
            <translation>%1 %2–%3</translation>
        </message>
    </context>
    <context>
        <name>ChartTerms</name>
        <message>
            <source>坎</source>
            <translation>坎</translation>
        </message>
        <message>
            <source>艮</source>
            <translation>艮</translation>
        </message>
        <message>
            <source>震</source>
            <translation>震</translation>
        </message>
        <message>
            <source>巽</source>
            <translation>巽</translation>
        </message>
        <message>
            <source>離</source>
            <translation>离</translation>
        </message>
        <message>
            <source>坤</source>
            <translation>坤</translation>
        </message>
        <message>
            <source>兌</source>
            <translation>兑</translation>
        </message>
        <message>
            <source>乾</source>
            <translation>乾</translation>
        </message>
        <message>
            <source>中</source>
            <translation>中</translation>
        </message>
        <message>
            <source>壬</source>
            <translation>壬</translation>
        </message>
        <message>
            <source>子</source>
            <translation>子</translation>
        </message>
        <message>
            <source>癸</source>
            <translation>癸</translation>
        </message>
        <message>
            <source>丑</source>
            <translation>丑</translation>
        </message>
        <message>
            <source>寅</source>
            <translation>寅</translation>
        </message>
        <message>
            <source>甲</source>
            <translation>甲</translation>
        </message>
        <message>
            <source>卯</source>
            <translation>卯</translation>
        </message>
        <message>
            <source>乙</source>
            <translation>乙</translation>
        </message>
        <message>
            <source>辰</source>
            <translation>辰</translation>
        </message>
        <message>
            <source>巳</source>
            <translation>巳</translation>
        </message>
        <message>
            <source>丙</source>
            <translation>丙</translation>
        </message>
        <message>
            <source>午</source>
            <translation>午</translation>
        </message>
        <message>
            <source>丁</source>
            <translation>丁</translation>
        </message>
        <message>
            <source>未</source>
            <translation>未</translation>
        </message>
        <message>
            <source>申</source>
            <translation>申</translation>
        </message>
        <message>
            <source>庚</source>
            <translation>庚</translation>
        </message>
        <message>
            <source>酉</source>
            <translation>酉</translation>
        </message>
        <message>
            <source>辛</source>
            <translation>辛</translation>
        </message>
        <message>
            <source>戌</source>
            <translation>戌</translation>
        </message>
        <message>
            <source>亥</source>
            <translation>亥</translation>
        </message>
        <message>
            <source>一運</source>
            <translation>一运</translation>
        </message>
        <message>
            <source>二運</source>
            <translation>二运</translation>
        </message>
        <message>
            <source>三運</source>
            <translation>三运</translation>
        </message>
        <message>
            <source>四運</source>
            <translation>四运</translation>
        </message>
        <message>
            <source>五運</source>
            <translation>五运</translation>
        </message>
        <message>
            <source>六運</source>
            <translation>六运</translation>
        </message>
        <message>
            <source>七運</source>
            <translation>七运</translation>
        </message>
        <message>
            <source>八運</source>
            <translation>八运</translation>
        </message>
        <message>
            <source>九運</source>
            <translation>九运</translation>
        </message>
        <message>
            <source>旺山旺向</source>
            <translation>旺山旺向</translation>
        </message>
        <message>
            <source>上山下水</source>
            <translation>上山下水</translation>
        </message>
        <message>
            <source>雙星到坐</source>
            <translation>双星到坐</translation>
        </message>
        <message>
            <source>雙星到向</source>
            <translation>双星到向</translation>
        </message>
        <message>
            <source>山星伏吟</source>
            <translation>山星伏吟</translation>
        </message>
        <message>
            <source>向星伏吟</source>
            <translation>向星伏吟</translation>
        </message>
        <message>
            <source>山星反吟</source>
            <translation>山星反吟</translation>
        </message>
        <message>
            <source>向星反吟</source>
            <translation>向星反吟</translation>
        </message>
        <message>
            <source>山星合十</source>
            <translation>山星合十</translation>
        </message>
        <message>
            <source>向星合十</source>
            <translation>向星合十</translation>
        </message>
        <message>
            <source>連珠三般</source>
            <translation>连珠三般</translation>
        </message>
        <message>
            <source>父母三般</source>
            <translation>父母三般</translation>
        </message>
        <message>
            <source>山星伏吟運星</source>
            <translation>山星伏吟运星</translation>
        </message>
        <message>
            <source>向星伏吟運星</source>
            <translation>向星伏吟运星</translation>
        </message>
        <message>
            <source>山向合十</source>
            <translation>山向合十</translation>
        </message>
        <message>
            <source>運山合十</source>
            <translation>运山合十</translation>
        </message>
        <message>
            <source>運向合十</source>
            <translation>运向合十</translation>
        </message>
        <message>
            <source>旺</source>
            <translation>旺</translation>
        </message>
        <message>
            <source>生</source>
            <translation>生</translation>
        </message>
        <message>
            <source>退</source>
            <translation>退</translation>
        </message>
        <message>
            <source>死</source>
            <translation>死</translation>
        </message>
        <message>
            <source>真打劫</source>
            <translation>真打劫</translation>
        </message>
        <message>
            <source>假打劫</source>
            <translation>假打劫</translation>
        </message>
        <message>
            <source>正城門</source>
            <translation>正城门</translation>
        </message>
        <message>
            <source>副城門</source>
            <translation>副城门</translation>
        </message>
        <message>
            <source>可用</source>
            <translation>可用</translation>
        </message>
        <message>
            <source>不可用</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>替卦</translation>
        </message>
        <message>
            <source>替卦同下卦</source>
            <translation>替卦同下卦</translation>
        </message>
        <message>
            <source>宜替卦</source>
            <translation>宜替卦</translation>
        </message>
        <message>
            <source>手選下卦</source>
            <translation>手选下卦</translation>
        </message>
        <message>
            <source>出卦</source>
            <translation>出卦</translation>
        </message>
        <message>
            <source>同陰陽</source>
            <translation>同阴阳</translation>
        </message>
        <message>
            <source>陰陽差錯</source>
            <translation>阴阳差错</translation>
        </message>
        <message>
            <source>大空亡</source>
            <translation>大空亡</translation>
        </message>
        <message>
            <source>小空亡</source>
            <translation>小空亡</translation>
        </message>
        <message>
            <source>太歲</source>
            <translation>太岁</translation>
        </message>
        <message>
            <source>歲破</source>
            <translation>岁破</translation>
        </message>
        <message>
            <source>三煞</source>
            <translation>三煞</translation>
        </message>
        <message>
            <source>五黃</source>
            <translation>五黄</translation>
        </message>
        <message>
            <source>二黑</source>
            <translation>二黑</translation>
        </message>
        <message>
            <source>二五交加</source>
            <translation>二五交加</translation>
        </message>
        <message>
            <source>鬥牛煞</source>
            <translation>斗牛煞</translation>
        </message>
        <message>
            <source>交劍煞</source>
            <translation>交剑煞</translation>
        </message>
        <message>
            <source>火燒天門</source>
            <translation>火烧天门</translation>
        </message>
        <message>
            <source>一四同宮</source>
            <translation>一四同宫</translation>
        </message>
        <message>
            <source>一六共宗</source>
            <translation>一六共宗</translation>
        </message>
        <message>
            <source>二七同道</source>
            <translation>二七同道</translation>
        </message>
        <message>
            <source>三八為朋</source>
            <translation>三八为朋</translation>
        </message>
        <message>
            <source>四九為友</source>
            <translation>四九为友</translation>
        </message>
        <message>
            <source>穿心煞</source>
            <translation>穿心煞</translation>
        </message>
        <message>
            <source>回祿之災</source>
            <translation>回禄之灾</translation>
        </message>
        <message>
            <source>山向</source>
            <translation>山向</translation>
        </message>
        <message>
            <source>向星與年星</source>
            <translation>向星与年星</translation>
        </message>
        <message>
            <source>山星與年星</source>
            <translation>山星与年星</translation>
        </message>
        <message>
            <source>南</source>
            <translation>南</translation>
        </message>
        <message>
            <source>北</source>
            <translation>北</translation>
        </message>
        <message>
            <source>東</source>
            <translation>东</translation>
        </message>
        <message>
            <source>西</source>
            <translation>西</translation>
        </message>
        <message>
            <source>東北</source>
            <translation>东北</translation>
        </message>
        <message>
            <source>東南</source>
            <translation>东南</translation>
        </message>
        <message>
            <source>西北</source>
            <translation>西北</translation>
        </message>
        <message>
            <source>西南</source>
            <translation>西南</translation>
        </message>
        <message>
            <source>男</source>
            <translation>男</translation>
        </message>
        <message>
            <source>女</source>
            <translation>女</translation>
        </message>
        <message>
            <source>東四命</source>
            <translation>东四命</translation>
        </message>
        <message>
            <source>西四命</source>
            <translation>西四命</translation>
        </message>
        <message>
            <source>生氣</source>
            <translation>生气</translation>
        </message>
        <message>
            <source>天醫</source>
            <translation>天医</translation>
        </message>
        <message>
            <source>延年</source>
            <translation>延年</translation>
        </message>
        <message>
            <source>伏位</source>
            <translation>伏位</translation>
        </message>
        <message>
            <source>禍害</source>
            <translation>祸害</translation>
        </message>
        <message>
            <source>六煞</source>
            <translation>六煞</translation>
        </message>
        <message>
            <source>五鬼</source>
            <translation>五鬼</translation>
        </message>
        <message>
            <source>絕命</source>
            <translation>绝命</translation>
        </message>
        <message>
            <source>民國{roc}年 坐{sitting}向{facing}</source>
            <translation>{ad}年 坐{sitting}向{facing}</translation>
        </message>
        <message>
            <source>一白</source>
            <translation>一白</translation>
        </message>
        <message>
            <source>三碧</source>
            <translation>三碧</translation>
        </message>
        <message>
            <source>四綠</source>
            <translation>四绿</translation>
        </message>
        <message>
            <source>六白</source>
            <translation>六白</translation>
        </message>
        <message>
            <source>七赤</source>
            <translation>七赤</translation>
        </message>
        <message>
            <source>八白</source>
            <translation>八白</translation>
        </message>
        <message>
            <source>九紫</source>
            <translation>九紫</translation>
        </message>
        <message>
            <source>名聲與智慧</source>
            <translation>名声与智慧</translation>
        </message>
        <message>
            <source>漂泊與腎耳之疾</source>
            <translation>漂泊与肾耳之疾</translation>
        </message>
        <message>
            <source>田產與醫業</source>
            <translation>田产与医业</translation>
        </message>
        <message>
            <source>病痛</source>
            <translation>病痛</translation>
        </message>
        <message>
            <source>開創與競爭得利</source>
            <translation>开创与竞争得利</translation>
        </message>
        <message>
            <source>是非與官訟</source>
            <translation>是非与官讼</translation>
        </message>
        <message>
            <source>文昌與學業</source>
            <translation>文昌与学业</translation>
        </message>
        <message>
            <source>感情糾葛與流言</source>
            <translation>感情纠葛与流言</translation>
        </message>
        <message>
            <source>權威</source>
            <translation>权威</translation>
        </message>
        <message>
            <source>災病與意外</source>
            <translation>灾病与意外</translation>
        </message>
        <message>
            <source>權位與升遷</source>
            <translation>权位与升迁</translation>
        </message>
        <message>
            <source>孤寡與頭部之疾</source>
            <translation>孤寡与头部之疾</translation>
        </message>
        <message>
            <source>口才與偏財</source>
            <translation>口才与偏财</translation>
        </message>
        <message>
            <source>口舌與盜劫</source>
            <translation>口舌与盗劫</translation>
        </message>
        <message>
            <source>置產與正財</source>
            <translation>置产与正财</translation>
        </message>
        <message>
            <source>筋骨之疾與小口不安</source>
            <translation>筋骨之疾与小口不安</translation>
        </message>
        <message>
            <source>喜慶與名望</source>
            <translation>喜庆与名望</translation>
        </message>
        <message>
            <source>火災與目疾</source>
            <translation>火灾与目疾</translation>
        </message>
        <message>
            <source>兩星同氣，吉凶俱增</source>
            <translation>两星同气，吉凶俱增</translation>
        </message>
        <message>
            <source>本星生來星，氣有所洩</source>
            <translation>本星生来星，气有所泄</translation>
        </message>
        <message>
            <source>本星剋來星，勞而有得</source>
            <translation>本星克来星，劳而有得</translation>
        </message>
        <message>
            <source>來星剋本星，宜防受制</source>
            <translation>来星克本星，宜防受制</translation>
        </message>
        <message>
            <source>來星生本星，得其扶助</source>
            <translation>来星生本星，得其扶助</translation>
        </message>
        <message>
            <source>兩星相同，其性加倍</source>
            <translation>两星相同，其性加倍</translation>
        </message>
        <message>
            <source>{star}（{timeliness}）主{meaning}</source>
            <translation>{star}（{timeliness}）主{meaning}</translation>
        </message>
        <message>
            <source>傳統上，{first}，遇{second}；{meeting}。</source>
            <translation>传统上，{first}，遇{second}；{meeting}。</translation>
        </message>
        <message>
            <source>此為{name}。{reading}</source>
            <translation>此为{name}。{reading}</translation>
        </message>
        <message>
            <source>{star}宜{remedy}</source>
            <translation>{star}宜{remedy}</translation>
        </message>
        <message>
            <source>以金洩土（銅器、金屬風鈴）</source>
            <translation>以金泄土（铜器、金属风铃）</translation>
        </message>
        <message>
            <source>以火洩木（紅色、燈光）</source>
            <translation>以火泄木（红色、灯光）</translation>
        </message>
        <message>
            <source>以水洩金（靜水）</source>
            <translation>以水泄金（静水）</translation>
        </message>
        <message>
            <source>向星{star}當令，宜見水或動（門、走道）以催旺</source>
            <translation>向星{star}当令，宜见水或动（门、走道）以催旺</translation>
        </message>
        <message>
            <source>山星{star}當令，宜靜、宜高（實牆、高櫃）以培之</source>
            <translation>山星{star}当令，宜静、宜高（实墙、高柜）以培之</translation>
        </message>
        <message>
            <source>傳統上，{remedies}。</source>
            <translation>传统上，{remedies}。</translation>
        </message>
        <message>
            <source>{pair} {first}、{second}：{reading}</source>
            <translation>{pair} {first}、{second}：{reading}</translation>
        </message>
        <message>
            <source>{pair} {first}、{second} {name}：{reading}</source>
            <translation>{pair} {first}、{second} {name}：{reading}</translation>
        </message>
        <message>
            <source>化解：{remedy}</source>
            <translation>化解：{remedy}</translation>
        </message>
        <message>
            <source>流年：{afflictions}</source>
            <translation>流年：{afflictions}</translation>
        </message>
        <message>
            <source>{who} {direction}（吉）</source>
            <translation>{who} {direction}（吉）</translation>
        </message>
        <message>
            <source>{who} {direction}（凶）</source>
            <translation>{who} {direction}（凶）</translation>
        </message>
        <message>
            <source>住戶：{people}</source>
            <translation>住户：{people}</translation>
        </message>
        <message>
            <source>{robbery}（{plate}不可用）</source>
            <translation>{robbery}（{plate}不可用）</translation>
        </message>
        <message>
            <source>{robbery}（{plate}）</source>
            <translation>{robbery}（{plate}）</translation>
        </message>
        <message>
            <source>山星{mountain}{mountainTimely}，向星{facing}{facingTimely}</source>
            <translation>山星{mountain}{mountainTimely}，向星{facing}{facingTimely}</translation>
        </message>
        <message>
            <source>{stars}（{now}）；{natal}時{natalStars}</source>
            <translation>{stars}（{now}）；{natal}时{natalStars}</translation>
        </message>
        <message>
            <source>{gate}（{mountain}山）{usable}</source>
            <translation>{gate}（{mountain}山）{usable}</translation>
        </message>
        <message>
            <source>{gate}（{mountain}山）{natal}{usable}，{now}{usableNow}</source>
            <translation>{gate}（{mountain}山）{natal}{usable}，{now}{usableNow}</translation>
        </message>
        <message>
            <source>{gate}{trigram}</source>
            <translation>{gate}{trigram}</translation>
        </message>
        <message>
            <source>{gate}{trigram}（{periods}）</source>
            <translation>{gate}{trigram}（{periods}）</translation>
        </message>
        <message>
            <source>{clauses}。</source>
            <translation>{clauses}。</translation>
        </message>
        <message>
            <source>星組 {trigram}{names}</source>
            <translation>星组 {trigram}{names}</translation>
        </message>
        <message>
            <source>{line} {trigram}{names}</source>
            <translation>{line} {trigram}{names}</translation>
        </message>
        <message>
            <source>星組 無</source>
            <translation>星组 无</translation>
        </message>
        <message>
            <source>{heading} {reading}。</source>
            <translation>{heading} {reading}。</translation>
        </message>
        <message>
            <source>{trigram}宮：運星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</source>
            <translation>{trigram}宫：运星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</translation>
        </message>
        <message>
            <source>{trigram}宮（{direction}）：運星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</source>
            <translation>{trigram}宫（{direction}）：运星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</translation>
        </message>
        <message>
            <source>流年 太歲{taisui}（{taisuiAt}） 歲破{suipo}（{suipoAt}） 三煞{sansha1}{sansha2}{sansha3}（{sanshaAt}） 五黃{wuhuang} 二黑{erhei}</source>
            <translation>流年 太岁{taisui}（{taisuiAt}） 岁破{suipo}（{suipoAt}） 三煞{sansha1}{sansha2}{sansha3}（{sanshaAt}） 五黄{wuhuang} 二黑{erhei}</translation>
        </message>
        <message>
            <source>{direction}{palace}</source>
            <translation>{direction}{palace}</translation>
        </message>
        <message>
            <source>手選{chart}</source>
            <translation>手选{chart}</translation>
        </message>
        <message>
            <source>{sitting}山{facing}向</source>
            <translation>{sitting}山{facing}向</translation>
        </message>
        <message>
            <source>{mountains}兼{sittingLean}{facingLean}</source>
            <translation>{mountains}兼{sittingLean}{facingLean}</translation>
        </message>
        <message>
            <source>{reading}（{school}）</source>
            <translation>{reading}（{school}）</translation>
        </message>
        <message>
            <source>{degrees}°起兼</source>
            <translation>{degrees}°起兼</translation>
        </message>
        <message>
            <source>同陰陽用替卦</source>
            <translation>同阴阳用替卦</translation>
        </message>
        <message>
            <source>同陰陽不用替卦</source>
            <translation>同阴阳不用替卦</translation>
        </message>
        <message>
            <source>手動選定</source>
            <translation>手动选定</translation>
        </message>
        <message>
            <source>兼{lean}，須用替卦</source>
            <translation>兼{lean}，须用替卦</translation>
        </message>
        <message>
            <source>兼{lean}，用下卦</source>
            <translation>兼{lean}，用下卦</translation>
        </message>
        <message>
            <source>不兼，用下卦</source>
            <translation>不兼，用下卦</translation>
        </message>
        <message>
            <source>所選</source>
            <translation>所选</translation>
        </message>
        <message>
            <source>未量度數，用下卦</source>
            <translation>未量度数，用下卦</translation>
        </message>
        <message>
            <source>替卦：不用（{why}）</source>
            <translation>替卦：不用（{why}）</translation>
        </message>
        <message>
            <source>替卦：用（{why}）</source>
            <translation>替卦：用（{why}）</translation>
        </message>
        <message>
            <source>元運：{period}（依建造日期 {date}）</source>
            <translation>元运：{period}（依建造日期 {date}）</translation>
        </message>
        <message>
            <source>元運：{period}（依指定的元運）</source>
            <translation>元运：{period}（依指定的元运）</translation>
        </message>
        <message>
            <source>元運：{period}（依流年 民國{roc}年）</source>
            <translation>元运：{period}（依流年 {ad}年）</translation>
        </message>
        <message>
            <source>坐{sitting}向{facing}</source>
            <translation>坐{sitting}向{facing}</translation>
        </message>
        <message>
            <source>坐向：{mountains}（依所選山向，未量度數）</source>
            <translation>坐向：{mountains}（依所选山向，未量度数）</translation>
        </message>
        <message>
            <source>坐向：向 {facingDegrees}，坐 {sittingDegrees}，{mountains}，離中線 {offset}</source>
            <translation>坐向：向 {facingDegrees}，坐 {sittingDegrees}，{mountains}，离中线 {offset}</translation>
        </message>
        <message>
            <source>{orientation}，不兼</source>
            <translation>{orientation}，不兼</translation>
        </message>
        <message>
            <source>{orientation}，坐{sitting}兼{sittingLean}、向{facing}兼{facingLean}（{lean}）</source>
            <translation>{orientation}，坐{sitting}兼{sittingLean}、向{facing}兼{facingLean}（{lean}）</translation>
        </message>
        <message>
            <source>{orientation}，犯{void}</source>
            <translation>{orientation}，犯{void}</translation>
        </message>
        <message>
            <source>{orientation}（依{school}之說）</source>
            <translation>{orientation}（依{school}之说）</translation>
        </message>
        <message>
            <source>{a}；{b}</source>
            <translation>{a}；{b}</translation>
        </message>
        <message>
            <source>{a}、{b}</source>
            <translation>{a}、{b}</translation>
        </message>
        <message>
            <source>{birth} {sex} 命卦{kua} {group} {directions}</source>
            <translation>{birth} {sex} 命卦{kua} {group} {directions}</translation>
        </message>
        <message>
            <source>{a} {b}</source>
            <translation>{a} {b}</translation>
        </message>
        <message>
            <source>一</source>
            <translation>一</translation>
        </message>
        <message>
            <source>二</source>
            <translation>二</translation>
        </message>
        <message>
            <source>三</source>
            <translation>三</translation>
        </message>
        <message>
            <source>四</source>
            <translation>四</translation>
        </message>
        <message>
            <source>五</source>
            <translation>五</translation>
        </message>
        <message>
            <source>六</source>
            <translation>六</translation>
        </message>
        <message>
            <source>七</source>
            <translation>七</translation>
        </message>
        <message>
            <source>八</source>
            <translation>八</translation>
        </message>
        <message>
            <source>九</source>
            <translation>九</translation>
        </message>
        <message>
            <source>{direction} {trigram}</source>
            <translation>{direction} {trigram}</translation>
        </message>
        <message>
            <source>寅月</source>
            <translation>寅月</translation>
        </message>
        <message>
            <source>卯月</source>
            <translation>卯月</translation>
        </message>
        <message>
            <source>辰月</source>
            <translation>辰月</translation>
        </message>
        <message>
            <source>巳月</source>
            <translation>巳月</translation>
        </message>
        <message>
            <source>午月</source>
            <translation>午月</translation>
        </message>
        <message>
            <source>未月</source>
            <translation>未月</translation>
        </message>
        <message>
            <source>申月</source>
            <translation>申月</translation>
        </message>
        <message>
            <source>酉月</source>
            <translation>酉月</translation>
        </message>
        <message>
            <source>戌月</source>
            <translation>戌月</translation>
        </message>
        <message>
            <source>亥月</source>
            <translation>亥月</translation>
        </message>
        <message>
            <source>子月</source>
            <translation>子月</translation>
        </message>
        <message>
            <source>丑月</source>
            <translation>丑月</translation>
        </message>
        <message>
            <source>小寒</source>
            <translation>小寒</translation>
        </message>
        <message>
            <source>大寒</source>
            <translation>大寒</translation>
        </message>
        <message>
            <source>立春</source>
            <translation>立春</translation>
        </message>
        <message>
            <source>雨水</source>
            <translation>雨水</translation>
        </message>
        <message>
            <source>驚蟄</source>
            <translation>惊蛰</translation>
        </message>
        <message>
            <source>春分</source>
            <translation>春分</translation>
        </message>
        <message>
            <source>清明</source>
            <translation>清明</translation>
        </message>
        <message>
            <source>穀雨</source>
            <translation>谷雨</translation>
        </message>
        <message>
            <source>立夏</source>
            <translation>立夏</translation>
        </message>
        <message>
            <source>小滿</source>
            <translation>小满</translation>
        </message>
        <message>
            <source>芒種</source>
            <translation>芒种</translation>
        </message>
        <message>
            <source>夏至</source>
            <translation>夏至</translation>
        </message>
        <message>
            <source>小暑</source>
            <translation>小暑</translation>
        </message>
        <message>
            <source>大暑</source>
            <translation>大暑</translation>
        </message>
        <message>
            <source>立秋</source>
            <translation>立秋</translation>
        </message>
        <message>
            <source>處暑</source>
            <translation>处暑</translation>
        </message>
        <message>
            <source>白露</source>
            <translation>白露</translation>
        </message>
        <message>
            <source>秋分</source>
            <translation>秋分</translation>
        </message>
        <message>
            <source>寒露</source>
            <translation>寒露</translation>
        </message>
        <message>
            <source>霜降</source>
            <translation>霜降</translation>
        </message>
        <message>
            <source>立冬</source>
            <translation>立冬</translation>
        </message>
        <message>
            <source>小雪</source>
            <translation>小雪</translation>
        </message>
        <message>
            <source>大雪</source>
            <translation>大雪</translation>
        </message>
        <message>
            <source>冬至</source>
            <translation>冬至</translation>
        </message>
        <message>
            <source>甲子</source>
            <translation>甲子</translation>
        </message>
        <message>
            <source>乙丑</source>
            <translation>乙丑</translation>
        </message>
        <message>
            <source>丙寅</source>
            <translation>丙寅</translation>
        </message>
        <message>
            <source>丁卯</source>
            <translation>丁卯</translation>
        </message>
        <message>
            <source>戊辰</source>
            <translation>戊辰</translation>
        </message>
        <message>
            <source>己巳</source>
            <translation>己巳</translation>
        </message>
        <message>
            <source>庚午</source>
            <translation>庚午</translation>
        </message>
        <message>
            <source>辛未</source>
            <translation>辛未</translation>
        </message>
        <message>
            <source>壬申</source>
            <translation>壬申</translation>
        </message>
        <message>
            <source>癸酉</source>
            <translation>癸酉</translation>
        </message>
        <message>
            <source>甲戌</source>
            <translation>甲戌</translation>
        </message>
        <message>
            <source>乙亥</source>
            <translation>乙亥</translation>
        </message>
        <message>
            <source>丙子</source>
            <translation>丙子</translation>
        </message>
        <message>
            <source>丁丑</source>
            <translation>丁丑</translation>
        </message>
        <message>
            <source>戊寅</source>
            <translation>戊寅</translation>
        </message>
        <message>
            <source>己卯</source>
            <translation>己卯</translation>
        </message>
        <message>
            <source>庚辰</source>
            <translation>庚辰</translation>
        </message>
        <message>
            <source>辛巳</source>
            <translation>辛巳</translation>
        </message>
        <message>
            <source>壬午</source>
            <translation>壬午</translation>
        </message>
        <message>
            <source>癸未</source>
            <translation>癸未</translation>
        </message>
        <message>
            <source>甲申</source>
            <translation>甲申</translation>
        </message>
        <message>
            <source>乙酉</source>
            <translation>乙酉</translation>
        </message>
        <message>
            <source>丙戌</source>
            <translation>丙戌</translation>
        </message>
        <message>
            <source>丁亥</source>
            <translation>丁亥</translation>
        </message>
        <message>
            <source>戊子</source>
            <translation>戊子</translation>
        </message>
        <message>
            <source>己丑</source>
            <translation>己丑</translation>
        </message>
        <message>
            <source>庚寅</source>
            <translation>庚寅</translation>
        </message>
        <message>
            <source>辛卯</source>
            <translation>辛卯</translation>
        </message>
        <message>
            <source>壬辰</source>
            <translation>壬辰</translation>
        </message>
        <message>
            <source>癸巳</source>
            <translation>癸巳</translation>
        </message>
        <message>
            <source>甲午</source>
            <translation>甲午</translation>
        </message>
        <message>
            <source>乙未</source>
            <translation>乙未</translation>
        </message>
        <message>
            <source>丙申</source>
            <translation>丙申</translation>
        </message>
        <message>
            <source>丁酉</source>
            <translation>丁酉</translation>
        </message>
        <message>
            <source>戊戌</source>
            <translation>戊戌</translation>
        </message>
        <message>
            <source>己亥</source>
            <translation>己亥</translation>
        </message>
        <message>
            <source>庚子</source>
            <translation>庚子</translation>
        </message>
        <message>
            <source>辛丑</source>
            <translation>辛丑</translation>
        </message>
        <message>
            <source>壬寅</source>
            <translation>壬寅</translation>
        </message>
        <message>
            <source>癸卯</source>
            <translation>癸卯</translation>
        </message>
        <message>
            <source>甲辰</source>
            <translation>甲辰</translation>
        </message>
        <message>
            <source>乙巳</source>
            <translation>乙巳</translation>
        </message>
        <message>
            <source>丙午</source>
            <translation>丙午</translation>
        </message>
        <message>
            <source>丁未</source>
            <translation>丁未</translation>
        </message>
        <message>
            <source>戊申</source>
            <translation>戊申</translation>
        </message>
        <message>
            <source>己酉</source>
            <translation>己酉</translation>
        </message>
        <message>
            <source>庚戌</source>
            <translation>庚戌</translation>
        </message>
        <message>
            <source>辛亥</source>
            <translation>辛亥</translation>
        </message>
        <message>
            <source>壬子</source>
            <translation>壬子</translation>
        </message>
        <message>
            <source>癸丑</source>
            <translation>癸丑</translation>
        </message>
        <message>
            <source>甲寅</source>
            <translation>甲寅</translation>
        </message>
        <message>
            <source>乙卯</source>
            <translation>乙卯</translation>
        </message>
        <message>
            <source>丙辰</source>
            <translation>丙辰</translation>
        </message>
        <message>
            <source>丁巳</source>
            <translation>丁巳</translation>
        </message>
        <message>
            <source>戊午</source>
            <translation>戊午</translation>
        </message>
        <message>
            <source>己未</source>
            <translation>己未</translation>
        </message>
        <message>
            <source>庚申</source>
            <translation>庚申</translation>
        </message>
        <message>
            <source>辛酉</source>
            <translation>辛酉</translation>
        </message>
        <message>
            <source>壬戌</source>
            <translation>壬戌</translation>
        </message>
        <message>
            <source>癸亥</source>
            <translation>癸亥</translation>
        </message>
        <message>
            <source>子時</source>
            <translation>子时</translation>
        </message>
        <message>
            <source>丑時</source>
            <translation>丑时</translation>
        </message>
        <message>
            <source>寅時</source>
            <translation>寅时</translation>
        </message>
        <message>
            <source>卯時</source>
            <translation>卯时</translation>
        </message>
        <message>
            <source>辰時</source>
            <translation>辰时</translation>
        </message>
        <message>
            <source>巳時</source>
            <translation>巳时</translation>
        </message>
        <message>
            <source>午時</source>
            <translation>午时</translation>
        </message>
        <message>
            <source>未時</source>
            <translation>未时</translation>
        </message>
        <message>
            <source>申時</source>
            <translation>申时</translation>
        </message>
        <message>
            <source>酉時</source>
            <translation>酉时</translation>
        </message>
        <message>
            <source>戌時</source>
            <translation>戌时</translation>
        </message>
        <message>
            <source>亥時</source>
            <translation>亥时</translation>
        </message>
        <message>
            <source>陽遁</source>
            <translation>阳遁</translation>
        </message>
        <message>
            <source>陰遁</source>
            <translation>阴遁</translation>
        </message>
    </context>
    <context>
        <name>ClientReport</name>
        <message>
            <source>格局：%1</source>
            <translation>格局：%1</translation>
        </message>
        <message>
            <source>無</source>
            <translation>无</translation>
        </message>
        <message>
            <source>打劫與城門：%1</source>
            <translation>打劫与城门：%1</translation>
        </message>
        <message>
            <source>宮位</source>
            <translation>宫位</translation>
        </message>
        <message>
            <source>星</source>
            <translation>星</translation>
        </message>
        <message>
            <source>旺衰</source>
            <translation>旺衰</translation>
        </message>
        <message>
            <source>星組</source>
            <translation>星组</translation>
        </message>
        <message>
            <source>流年煞</source>
            <translation>流年煞</translation>
        </message>
        <message>
            <source>化解</source>
            <translation>化解</translation>
        </message>
        <message>
            <source>山向</source>
            <translation>山向</translation>
        </message>
        <message>
            <source>向年</source>
            <translation>向年</translation>
        </message>
        <message>
            <source>山年</source>
            <translation>山年</translation>
        </message>
        <message>
            <source>%1 %2、%3</source>
            <translation>%1 %2、%3</translation>
        </message>
        <message>
            <source>：</source>
            <translation>：</translation>
        </message>
        <message>
            <source>山%1 向%2</source>
            <translation>山%1 向%2</translation>
        </message>
        <message>
            <source>運%1 年%2</source>
            <translation>运%1 年%2</translation>
        </message>
        <message>
            <source>山%1</source>
            <translation>山%1</translation>
        </message>
        <message>
            <source>向%1</source>
            <translation>向%1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>各宮星組與化解</source>
            <translation>各宫星组与化解</translation>
        </message>
        <message>
            <source>姓名</source>
            <translation>姓名</translation>
        </message>
        <message>
            <source>出生</source>
            <translation>出生</translation>
        </message>
        <message>
            <source>命卦</source>
            <translation>命卦</translation>
        </message>
        <message>
            <source>吉方</source>
            <translation>吉方</translation>
        </message>
        <message>
            <source>凶方</source>
            <translation>凶方</translation>
        </message>
        <message>
            <source>男</source>
            <translation>男</translation>
        </message>
        <message>
            <source>女</source>
            <translation>女</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>、</source>
            <translation>、</translation>
        </message>
        <message>
            <source>住戶</source>
            <translation>住户</translation>
        </message>
        <message>
            <source>月</source>
            <translation>月</translation>
        </message>
        <message>
            <source>節</source>
            <translation>节</translation>
        </message>
        <message>
            <source>月中宮</source>
            <translation>月中宫</translation>
        </message>
        <message>
            <source>◀ 本月</source>
            <translation>◀ 本月</translation>
        </message>
        <message>
            <source>客戶：%1</source>
            <translation>客户：%1</translation>
        </message>
        <message>
            <source>地址：%1</source>
            <translation>地址：%1</translation>
        </message>
        <message>
            <source>報告日期：%1</source>
            <translation>报告日期：%1</translation>
        </message>
        <message>
            <source>解讀</source>
            <translation>解读</translation>
        </message>
        <message>
            <source>備註</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>第%1頁（共%2頁）</source>
            <translation>第%1页（共%2页）</translation>
        </message>
        <message>
            <source>交節時刻</source>
            <translation>交节时刻</translation>
        </message>
        <message>
            <source>%1方的%2山</source>
            <translation>%1方的%2山</translation>
        </message>
        <message>
            <source>白話：房子背靠%1，面向%2；</source>
            <translation>白话：房子背靠%1，面向%2；</translation>
        </message>
        <message>
            <source>向度正在%1山的中線上，</source>
            <translation>向度正在%1山的中线上，</translation>
        </message>
        <message>
            <source>向度比%1山的中線%2偏了%3，</source>
            <translation>向度比%1山的中线%2偏了%3，</translation>
        </message>
        <message>
            <source>順時針</source>
            <translation>顺时针</translation>
        </message>
        <message>
            <source>逆時針</source>
            <translation>逆时针</translation>
        </message>
        <message>
            <source>偏得不多，</source>
            <translation>偏得不多，</translation>
        </message>
        <message>
            <source>不算兼向，照一般的下卦排盤。</source>
            <translation>不算兼向，照一般的下卦排盘。</translation>
        </message>
        <message>
            <source>偏得較多，已靠向隔壁的%1山（術語叫「兼%1」）</source>
            <translation>偏得较多，已靠向隔壁的%1山（术语叫“兼%1”）</translation>
        </message>
        <message>
            <source>，而且%1山屬於另一卦（出卦）</source>
            <translation>，而且%1山属于另一卦（出卦）</translation>
        </message>
        <message>
            <source>，兩山一陰一陽（陰陽差錯）</source>
            <translation>，两山一阴一阳（阴阳差错）</translation>
        </message>
        <message>
            <source>，兩山陰陽相同（同陰陽）</source>
            <translation>，两山阴阳相同（同阴阳）</translation>
        </message>
        <message>
            <source>，所以要改用替卦排盤。</source>
            <translation>，所以要改用替卦排盘。</translation>
        </message>
        <message>
            <source>，一般仍照下卦排盤。</source>
            <translation>，一般仍照下卦排盘。</translation>
        </message>
        <message>
            <source>這個向度貼近兩卦的交界線（大空亡），兩邊的盤都說不準，請重新量度確認。</source>
            <translation>这个向度贴近两卦的交界线（大空亡），两边的盘都说不准，请重新量度确认。</translation>
        </message>
        <message>
            <source>這個向度貼近同一卦兩山的交界線（小空亡），請重新量度確認。</source>
            <translation>这个向度贴近同一卦两山的交界线（小空亡），请重新量度确认。</translation>
        </message>
        <message>
            <source>注意：以上格局是依房子本身的%1盤看的；現在已是%2，%1的當旺星%3到了%2屬「%4」氣，這些格局的吉凶已不如當運時，例如%1的旺山旺向到了%2不再代表現在大旺。</source>
            <translation>注意：以上格局是依房子本身的%1盘看的；现在已是%2，%1的当旺星%3到了%2属“%4”气，这些格局的吉凶已不如当运时，例如%1的旺山旺向到了%2不再代表现在大旺。</translation>
        </message>
        <message>
            <source>圖的上方是%1方（北方在上）</source>
            <translation>图的上方是%1方（北方在上）</translation>
        </message>
        <message>
            <source>圖的上方是房子面向的%1方（向首在上）</source>
            <translation>图的上方是房子面向的%1方（向首在上）</translation>
        </message>
        <message>
            <source>圖的上方是房子背靠的%1方（坐山在上）</source>
            <translation>图的上方是房子背靠的%1方（坐山在上）</translation>
        </message>
        <message>
            <source>圖的上方是%1方（南方在上，羅盤圖的慣例）</source>
            <translation>图的上方是%1方（南方在上，罗盘图的惯例）</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>平面图</translation>
        </message>
        <message>
            <source>民國{roc}年的十二個月</source>
            <translation>{ad}年的十二个月</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>--%1 and --%2 are given together; %3</source>
            <translation>--%1 与 --%2 一起给出；%3</translation>
        </message>
        <message>
            <source>'%1' is not a time zone this system knows; give a name such as Asia/Taipei or America/New_York.</source>
            <translation>“%1”不是本系统认得的时区；请给出如 Asia/Taipei 或 America/New_York 的名称。</translation>
        </message>
        <message>
            <source>'%1' is not a date; %2 takes YYYY-MM-DD, with a time THH:MM or THH:MM:SS if wanted, such as 2026-12-15T10:00.</source>
            <translation>“%1”不是日期；%2 接受 YYYY-MM-DD，需要时加上时间 THH:MM 或 THH:MM:SS，例如 2026-12-15T10:00。</translation>
        </message>
        <message>
            <source>'%1' is outside the calendar's years; %2 takes a date from %3 to %4.</source>
            <translation>“%1”不在历法的年份之内；%2 接受 %3 至 %4 年的日期。</translation>
        </message>
        <message>
            <source>'%1' is not a day of the calendar; give a date that exists.</source>
            <translation>“%1”不是历上的日子；请给出存在的日期。</translation>
        </message>
        <message>
            <source>'%1' is not a time of day; give 00:00 to 23:59:59.</source>
            <translation>“%1”不是一天中的时间；请给出 00:00 至 23:59:59。</translation>
        </message>
        <message>
            <source>'%1' is outside the calendar, which runs from 1900-01-01 00:00 to 2100-12-31 23:59:59 UTC.</source>
            <translation>“%1”在历法之外，历法从 1900-01-01 00:00 到 2100-12-31 23:59:59 UTC。</translation>
        </message>
        <message>
            <source>'%1' is not a bearing; %2 takes degrees clockwise from north, at least 0 and below 360, such as 187.2.</source>
            <translation>“%1”不是度数；%2 接受由北顺时针的度数，0 至未满 360，例如 187.2。</translation>
        </message>
        <message>
            <source>'%1' falls in the flying year AD %2; charts are drawn for ROC %3 to %4 (AD %5 to %6, each from its 立春).</source>
            <translation>“%1”落在公元 %2 年的流年；飞星盘只画民国 %3 至 %4 年（公元 %5 至 %6 年，各从立春起）。</translation>
        </message>
        <message>
            <source>--birth needs --sex male or --sex female, which decides the 命卦.</source>
            <translation>--birth 需要 --sex male 或 --sex female，由它决定命卦。</translation>
        </message>
        <message>
            <source>--sex needs --birth, the date of birth.</source>
            <translation>--sex 需要 --birth，即出生日期。</translation>
        </message>
        <message>
            <source>'%1' is not a sex; --sex takes male or female.</source>
            <translation>“%1”不是性别；--sex 接受 male 或 female。</translation>
        </message>
        <message>
            <source>The facing (向) as the luopan reads it, in degrees clockwise from north, 0 to below 360: the chart of its sitting mountain, 替卦 when the bearing calls for it. Instead of --sitting.</source>
            <translation>罗盘量得的向，由北顺时针的度数，0 至未满 360：得其坐山的飞星盘，度数需要时用替卦。代替 --sitting。</translation>
        </message>
        <message>
            <source>The same for the sitting (坐), the facing + 180°.</source>
            <translation>坐的度数，同上，即向加 180°。</translation>
        </message>
        <message>
            <source>The ordinary chart (下卦) even where the bearing calls for 替卦.</source>
            <translation>即使度数需要替卦，仍用下卦。</translation>
        </message>
        <message>
            <source>The local moment looked at, YYYY-MM-DD[THH:MM[:SS]] (a date alone is its 00:00): its flying year, which turns at 立春, and its solar month. Instead of --year.</source>
            <translation>所看的当地时刻，YYYY-MM-DD[THH:MM[:SS]]（只有日期即其 00:00）：取其流年（立春交替）与节气月。代替 --year。</translation>
        </message>
        <message>
            <source>When the building was built or moved into, in the same forms: its natal period. Instead of --period.</source>
            <translation>建造或入住的时刻，格式同上：定其元运。代替 --period。</translation>
        </message>
        <message>
            <source>The time zone of the dates, such as Asia/Taipei. Default: the system's.</source>
            <translation>日期的时区，例如 Asia/Taipei。默认：系统的时区。</translation>
        </message>
        <message>
            <source>An occupant's birth, in the same forms: their 命卦, its group and eight directions beside each chart. With --sex.</source>
            <translation>住户的出生时刻，格式同上：每张飞星盘旁附其命卦、东西四命与八方。需配合 --sex。</translation>
        </message>
        <message>
            <source>The occupant's sex: male or female.</source>
            <translation>住户的性别：male（男）或 female（女）。</translation>
        </message>
        <message>
            <source>'%1' lacks a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</source>
            <translation>“%1”缺少年份；请给出民国年如 113，或范围 FIRST..LAST 如 100..120。</translation>
        </message>
        <message>
            <source>'%1' is not a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</source>
            <translation>“%1”不是年份；请给出民国年如 113，或范围 FIRST..LAST 如 100..120。</translation>
        </message>
        <message>
            <source>--year takes a ROC year (AD − 1911)</source>
            <translation>--year 接受民国年（公元 − 1911）</translation>
        </message>
        <message>
            <source>%1: AD %2 is ROC %3</source>
            <translation>%1：公元 %2 年是民国 %3 年</translation>
        </message>
        <message>
            <source>%1, %2 to %3 (AD %4 to %5); %6 is none</source>
            <translation>%1，%2 至 %3（公元 %4 至 %5）；%6 不在其中</translation>
        </message>
        <message>
            <source>'%1' is not a valid range of years: the first year comes after the last (give FIRST..LAST).</source>
            <translation>“%1”不是有效的年份范围：起始年在结束年之后（请给出 FIRST..LAST）。</translation>
        </message>
        <message>
            <source>Draws the flying-star chart (挨星) of a ROC year and a sitting mountain.
Without options it opens the window; with them it writes the chart as a PNG or SVG picture, a PDF with one chart per page, JSON Lines or text, and shows no window.

Examples:
  flystar --year 113 --sitting 丙 --output chart.png
  flystar --year 113 --sitting all --output 113.pdf
  flystar --year 100..120 --sitting 子 --format json
  flystar --facing-bearing 202.4 --date 2026-12-15T10:00 --tz Asia/Taipei
  flystar --solar-terms 2026 --format json
  flystar lin.flystar --output report.pdf     # a case's report
  flystar lin.flystar                         # the window, on the case</source>
            <translation>画出一个年份与一个坐山的飞星盘（挨星）。
不带选项时打开窗口；带选项时把飞星盘写成 PNG 或 SVG 图片、每页一盘的 PDF、JSON Lines 或文字，不显示窗口。

例如：
  flystar --ad-year 2024 --sitting 丙 --output chart.png
  flystar --ad-year 2024 --sitting all --output 2024.pdf
  flystar --ad-year 2011..2031 --sitting 子 --format json
  flystar --facing-bearing 202.4 --date 2026-12-15T10:00 --tz Asia/Shanghai
  flystar --solar-terms 2026 --format json
  flystar lin.flystar --output report.pdf     # 案例的报告
  flystar lin.flystar                         # 以窗口打开案例</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>显示本说明。</translation>
        </message>
        <message>
            <source>Shows the program's version.</source>
            <translation>显示程序的版本。</translation>
        </message>
        <message>
            <source>The ROC year (Gregorian year - %1), or a range FIRST..LAST. Default: the year now, which turns at 立春.</source>
            <translation>民国年（公元年 - %1），或范围 FIRST..LAST。默认：现在的年份，以立春交替。</translation>
        </message>
        <message>
            <source>The natal period, 1 to 9, of the period, mountain and facing stars. Default: the year's.</source>
            <translation>运星、山星与向星所依的元运，1 至 9。默认：流年的元运。</translation>
        </message>
        <message>
            <source>The replacement chart (替卦).</source>
            <translation>用替卦。</translation>
        </message>
        <message>
            <source>Which way the chart is turned: %1 (the facing or the sitting palace at the top). Default: a case's, else %2.</source>
            <translation>飞星盘的方位：%1（向首或坐山宫在上）。默认：案例的方位，否则 %2。</translation>
        </message>
        <message>
            <source>The file to write, or - for standard output (json and text only). Default: standard output.</source>
            <translation>要写入的文件，或 - 表示标准输出（只限 json 与 text）。默认：标准输出。</translation>
        </message>
        <message>
            <source>The picture's size in pixels for png, svg and pdf, each side 1 to %1. Default: 472x471.</source>
            <translation>png、svg 与 pdf 的图片大小（像素），每边 1 至 %1。默认：472x471。</translation>
        </message>
        <message>
            <source>--%1 is given %2 times; give it once.</source>
            <translation>--%1 给了 %2 次；请只给一次。</translation>
        </message>
        <message>
            <source>Usage: flystar [options]
</source>
            <translation>用法：flystar [选项]
</translation>
        </message>
        <message>
            <source>flystar %1
</source>
            <translation>flystar %1
</translation>
        </message>
        <message>
            <source>unexpected argument '%1'; see flystar --help.</source>
            <translation>多出的参数“%1”；请看 flystar --help。</translation>
        </message>
        <message>
            <source>--%1 cannot be given with a case file: the case holds the bearing or sitting, the period and 替卦.</source>
            <translation>--%1 不能与案例文件一起给出：案例已有度数或坐山、元运与替卦。</translation>
        </message>
        <message>
            <source>'%1' is not a valid period; give 1 to 9.</source>
            <translation>“%1”不是有效的元运；请给出 1 至 9。</translation>
        </message>
        <message>
            <source>'%1' is not an orientation; give %2.</source>
            <translation>“%1”不是方位；请给出 %2。</translation>
        </message>
        <message>
            <source>'%1': the program does not write .%2 files; name the output %3, or give --format.</source>
            <translation>“%1”：本程序不写 .%2 文件；请将输出文件命名为 %3，或给出 --format。</translation>
        </message>
        <message>
            <source>report is written from a case file; give one.</source>
            <translation>报告由案例文件写出；请给出案例文件。</translation>
        </message>
        <message>
            <source>'%1' is not a format; give %2.</source>
            <translation>“%1”不是格式；请给出 %2。</translation>
        </message>
        <message>
            <source>'%1' is not a valid size; give WIDTHxHEIGHT in pixels, each 1 to %2.</source>
            <translation>“%1”不是有效的大小；请以像素给出 宽x高，各 1 至 %2。</translation>
        </message>
        <message>
            <source>report is not written to standard output; give --output FILE.</source>
            <translation>报告不写到标准输出；请给出 --output 文件。</translation>
        </message>
        <message>
            <source>a report is of one year; give one year.</source>
            <translation>报告只属一年；请给出一个年份。</translation>
        </message>
        <message>
            <source>%1 is not written to standard output; give --output FILE.</source>
            <translation>%1 不写到标准输出；请给出 --output 文件。</translation>
        </message>
        <message>
            <source>%1 holds one chart, and %2 were asked for; give one year and one sitting, or use pdf for several.</source>
            <translation>%1 只容一张飞星盘，却要了 %2 张；请给出一个年份与一个坐山，或用 pdf 放多张。</translation>
        </message>
        <message>
            <source>pdf holds at most %1 charts, and %2 were asked for; give fewer years.</source>
            <translation>pdf 最多容 %1 张飞星盘，却要了 %2 张；请给出较少的年份。</translation>
        </message>
        <message>
            <source>--all-terms lists with --solar-terms; give the years.</source>
            <translation>--all-terms 与 --solar-terms 一起列出；请给出年份。</translation>
        </message>
        <message>
            <source>A case file (.flystar), in place of --sitting, --period and --replacement: alone, the window opens on it; with --output, its report or its chart.</source>
            <translation>案例文件（.flystar），代替 --sitting、--period 与 --replacement：单独给出时以窗口打开；有 --output 时写出其报告或飞星盘。</translation>
        </message>
        <message>
            <source>no display to show the window on; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</source>
            <translation>没有可显示窗口的屏幕；要把飞星盘画成文件：flystar --year 113 --sitting 丙 --output chart.png</translation>
        </message>
        <message>
            <source>Lists the days of a month with their 干支 and day star (日家紫白), one a line, as text or JSON Lines (--format json), instead of charts. A half starts on the 甲子 day nearest its solstice (陽遁 from 冬至, 陰遁 from 夏至); a solstice on 甲午, 30 days from both, takes the later 甲子.</source>
            <translation>列出一个月的每一天及其干支与日星（日家紫白），一天一行，为 text 或 JSON Lines（--format json），不画飞星盘。半年从最近冬至或夏至的甲子日起（冬至起阳遁，夏至起阴遁）；冬至或夏至逢甲午，与前后甲子各距 30 日，取后者。</translation>
        </message>
        <message>
            <source>--days writes %1, not %2.</source>
            <translation>--days 写出 %1，不写 %2。</translation>
        </message>
        <message>
            <source>'%1' is not a month; give --days YYYY-MM, from %2-01 to %3-12, such as 2026-12.</source>
            <translation>“%1”不是月份；请给出 --days YYYY-MM，%2-01 至 %3-12，例如 2026-12。</translation>
        </message>
        <message>
            <source>The Gregorian year, %1 to %2, or a range FIRST..LAST, in place of --year.</source>
            <translation>公元年，%1 至 %2，或范围 FIRST..LAST，代替 --year。</translation>
        </message>
        <message>
            <source>'%1' is not a year of %2 to %3; give --ad-year YEAR or FIRST..LAST, such as 2026 or 2020..2030.</source>
            <translation>“%1”不是 %2 至 %3 的年份；请给出 --ad-year 年份 或 FIRST..LAST，例如 2026 或 2020..2030。</translation>
        </message>
        <message>
            <source>The language of the messages, --help and the text: %1. Default: the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
            <translation>消息、--help 与文字输出的语言：%1。默认：依语言环境（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）。</translation>
        </message>
        <message>
            <source>'%1' is not a language; give %2.</source>
            <translation>“%1”不是本程序的语言；请给出 %2。</translation>
        </message>
        <message>
            <source>the window's display could not be opened</source>
            <translation>无法打开窗口的屏幕</translation>
        </message>
        <message>
            <source>cannot connect to the display %1 to show the window</source>
            <translation>无法连上屏幕 %1 来显示窗口</translation>
        </message>
        <message>
            <source>; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</source>
            <translation>；要把飞星盘画成文件：flystar --year 113 --sitting 丙 --output chart.png</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>无法写到标准输出：%1</translation>
        </message>
        <message>
            <source>'%1' alone opens in the window; give --output FILE to write its report.</source>
            <translation>“%1”单独给出时在窗口中打开；请给出 --output 文件以写出其报告。</translation>
        </message>
        <message>
            <source>Lists the 12 節 of a Gregorian year, or of a range FIRST..LAST, %1 to %2, one a line, as text or json, in UTC and in the time zone; draws no chart.</source>
            <translation>列出一个公元年（或范围 FIRST..LAST，%1 至 %2）的十二节，一节一行，为 text 或 json，以 UTC 与所在时区；不画飞星盘。</translation>
        </message>
        <message>
            <source>With --solar-terms, all 24 terms: the 中氣 (冬至 and 夏至 among them) between the 節.</source>
            <translation>配合 --solar-terms，列出全部二十四节气：节与节之间加上中气（包括冬至与夏至）。</translation>
        </message>
        <message>
            <source>--solar-terms lists the solar terms and draws no chart; leave out --%1.</source>
            <translation>--solar-terms 列出节气，不画飞星盘；请拿掉 --%1。</translation>
        </message>
        <message>
            <source>--solar-terms writes %1.</source>
            <translation>--solar-terms 写出 %1。</translation>
        </message>
        <message>
            <source>'%1' is not a Gregorian year or range FIRST..LAST of them from %2 to %3; --solar-terms takes one, such as 2026.</source>
            <translation>“%1”不是 %2 至 %3 的公元年或范围 FIRST..LAST；--solar-terms 接受例如 2026。</translation>
        </message>
        <message>
            <source>'%1' is not a sitting mountain; give one of %2, or all. A mountain is named by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1).</source>
            <translation>“%1”不是坐山；请给出 %2 之一，或 all。山可写作其字（丙）、有无声调符号的拼音（bing、Bing、bǐng）或罗盘代号（S1）。</translation>
        </message>
        <message>
            <source>%1; with a case also %2, or plan (the chart over the case's floor plan, to a .png, .svg or .pdf). Default: from the output's extension (%3; .%4 with a case: %2), else text.</source>
            <translation>%1；有案例时另有 %2，或 plan（把飞星盘叠在案例的平面图上，写成 .png、.svg 或 .pdf）。默认：依输出文件的扩展名（%3；有案例时 .%4 为 %2），否则为 text。</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>“%1”：%2</translation>
        </message>
        <message>
            <source>plan is drawn from a case file's floor plan; give one.</source>
            <translation>plan 依案例文件的平面图画出；请给出案例文件。</translation>
        </message>
        <message>
            <source>plan is not written to standard output; give --output FILE (.png, .svg or .pdf).</source>
            <translation>plan 不写到标准输出；请给出 --output FILE（.png、.svg 或 .pdf）。</translation>
        </message>
        <message>
            <source>'%1': plan is written as .png, .svg or .pdf; name the output so.</source>
            <translation>“%1”：plan 只写成 .png、.svg 或 .pdf；请照此命名输出文件。</translation>
        </message>
        <message>
            <source>the case has no floor plan to draw; add one in the window's plan view.</source>
            <translation>案例没有可画的平面图；请在窗口的平面图视图中加入。</translation>
        </message>
        <message>
            <source>Where a lean (兼) starts, in degrees off the mountain's centre line: 3 or 4.5. Default: 4.5, or a case's own.</source>
            <translation>兼向从离山中线几度起算：3 或 4.5。默认：4.5，或案例自己的设定。</translation>
        </message>
        <message>
            <source>A lean within the same polarity (同陰陽) calls for 替卦 too. Default: it does not, or as a case says.</source>
            <translation>同阴阳的兼向也用替卦。默认：不用，或依案例的设定。</translation>
        </message>
        <message>
            <source>'%1' is not where a lean starts; --lean-from takes 3 or 4.5 (degrees off the centre line).</source>
            <translation>“%1”不是兼向的起点；--lean-from 接受 3 或 4.5（离中线的度数）。</translation>
        </message>
        <message>
            <source>The sitting mountain, one of %1, by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1); or all, the 24 in compass order. Default: %2.</source>
            <translation>坐山，%1 之一；或 all，依罗盘顺序的二十四山。默认：%2。</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>选项：</translation>
        </message>
        <message>
            <source>Arguments:</source>
            <translation>参数：</translation>
        </message>
        <message>
            <source>give one.</source>
            <translation>请只给出其一。</translation>
        </message>
        <message>
            <source>the bearing gives the sitting mountain.</source>
            <translation>度数已定坐山。</translation>
        </message>
        <message>
            <source>the date gives the year.</source>
            <translation>日期已定流年。</translation>
        </message>
        <message>
            <source>the building's date gives the period.</source>
            <translation>建造日期已定元运。</translation>
        </message>
        <message>
            <source>JSON Lines, one chart a line</source>
            <translation>JSON Lines，一行一盘</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1（%2）</translation>
        </message>
    </context>
    <context>
        <name>DeskMenu</name>
        <message>
            <source>工具</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>兼：離中線4.5°起</source>
            <translation>兼：离中线4.5°起</translation>
        </message>
        <message>
            <source>兼：離中線3°起</source>
            <translation>兼：离中线3°起</translation>
        </message>
        <message>
            <source>同陰陽兼用替卦</source>
            <translation>同阴阳兼用替卦</translation>
        </message>
        <message>
            <source>空亡兩盤…</source>
            <translation>空亡两盘…</translation>
        </message>
        <message>
            <source>報告抬頭…</source>
            <translation>报告抬头…</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>語言</source>
            <translation>语言 (Language)</translation>
        </message>
    </context>
    <context>
        <name>LetterheadDialog</name>
        <message>
            <source>選擇…</source>
            <translation>选择…</translation>
        </message>
        <message>
            <source>報告抬頭</source>
            <translation>报告抬头</translation>
        </message>
        <message>
            <source>張大師風水工作室</source>
            <translation>张大师风水工作室</translation>
        </message>
        <message>
            <source>電話、電子郵件或地址</source>
            <translation>电话、电子邮件或地址</translation>
        </message>
        <message>
            <source>名稱</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>聯絡方式</source>
            <translation>联系方式</translation>
        </message>
        <message>
            <source>標誌圖片</source>
            <translation>标志图片</translation>
        </message>
        <message>
            <source>圖片 (*.png *.jpg *.jpeg *.svg)</source>
            <translation>图片 (*.png *.jpg *.jpeg *.svg)</translation>
        </message>
    </context>
    <context>
        <name>MeasuredFields</name>
        <message>
            <source>量度者</source>
            <translation>量度者</translation>
        </message>
        <message>
            <source>YYYY-MM-DD</source>
            <translation>YYYY-MM-DD</translation>
        </message>
        <message>
            <source>磁偏角°</source>
            <translation>磁偏角°</translation>
        </message>
    </context>
    <context>
        <name>PageChart</name>
        <message>
            <source>圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，外圈十二數為月星，由左下角寅月起順時針。</source>
            <translation>图例：深蓝两数左为山星、右为向星，蓝字为运星，红字为年星，外圈十二数为月星，由左下角寅月起顺时针。</translation>
        </message>
        <message>
            <source>圖例：每宮中間上排兩個粗體大字，左為山星、右為向星；下排方框內為年星（紅），中文數字為運星（藍）；外圈灰色小字為十二個月的月星，由左下角寅月起順時針。格外寫的是各宮的方位與卦名。</source>
            <translation>图例：每宫中间上排两个粗体大字，左为山星、右为向星；下排方框内为年星（红），中文数字为运星（蓝）；外圈灰色小字为十二个月的月星，由左下角寅月起顺时针。格外写的是各宫的方位与卦名。</translation>
        </message>
    </context>
    <context>
        <name>PdfDocument</name>
        <message>
            <source>the PDF cannot be drawn</source>
            <translation>无法绘制 PDF</translation>
        </message>
    </context>
    <context>
        <name>PlanCanvas</name>
        <message>
            <source>平面圖無法解讀</source>
            <translation>平面图无法解读</translation>
        </message>
        <message>
            <source>加入 PNG 或 JPEG 平面圖，或拖放到此</source>
            <translation>加入 PNG 或 JPEG 平面图，或拖放到此</translation>
        </message>
    </context>
    <context>
        <name>PlanPane</name>
        <message>
            <source>加入平面圖…</source>
            <translation>加入平面图…</translation>
        </message>
        <message>
            <source>八方扇形</source>
            <translation>八方扇形</translation>
        </message>
        <message>
            <source>九宮格</source>
            <translation>九宫格</translation>
        </message>
        <message>
            <source>分宮</source>
            <translation>分宫</translation>
        </message>
        <message>
            <source>圖上方方位</source>
            <translation>图上方方位</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>平面图</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>“%1”：%2</translation>
        </message>
        <message>
            <source>加入平面圖</source>
            <translation>加入平面图</translation>
        </message>
        <message>
            <source>平面圖 (*.png *.jpg *.jpeg)</source>
            <translation>平面图 (*.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PlanPicture</name>
        <message>
            <source>the plan image is broken (it cannot be decoded)</source>
            <translation>平面图已损坏（无法解码）</translation>
        </message>
    </context>
    <context>
        <name>RecentCases</name>
        <message>
            <source>最近的案例</source>
            <translation>最近的案例</translation>
        </message>
    </context>
    <context>
        <name>ReportHead</name>
        <message>
            <source>聯絡：%1</source>
            <translation>联系：%1</translation>
        </message>
        <message>
            <source>磁偏角 %1°（記錄，未套用於向度）</source>
            <translation>磁偏角 %1°（记录，未套用于向度）</translation>
        </message>
        <message>
            <source>量度：%1</source>
            <translation>量度：%1</translation>
        </message>
        <message>
            <source>，</source>
            <translation>，</translation>
        </message>
    </context>
    <context>
        <name>SafeFile</name>
        <message>
            <source>the file could not be read</source>
            <translation>无法读取文件</translation>
        </message>
        <message>
            <source>the data could not be written</source>
            <translation>无法写入数据</translation>
        </message>
        <message>
            <source>a fatal error occurred</source>
            <translation>发生严重错误</translation>
        </message>
        <message>
            <source>out of resources (no space left, or too many open files)</source>
            <translation>资源不足（空间已满，或打开的文件太多）</translation>
        </message>
        <message>
            <source>the file could not be opened</source>
            <translation>无法打开文件</translation>
        </message>
        <message>
            <source>the writing was cancelled</source>
            <translation>写入已取消</translation>
        </message>
        <message>
            <source>the operation timed out</source>
            <translation>操作超时</translation>
        </message>
        <message>
            <source>the file could not be written</source>
            <translation>无法写入文件</translation>
        </message>
        <message>
            <source>the file could not be removed</source>
            <translation>无法删除文件</translation>
        </message>
        <message>
            <source>the new file could not take the old one's place</source>
            <translation>新文件无法取代旧文件</translation>
        </message>
        <message>
            <source>the file could not be positioned</source>
            <translation>无法定位文件</translation>
        </message>
        <message>
            <source>the file could not be resized</source>
            <translation>无法改变文件大小</translation>
        </message>
        <message>
            <source>the file's permissions could not be set</source>
            <translation>无法设置文件权限</translation>
        </message>
        <message>
            <source>the file could not be copied</source>
            <translation>无法复制文件</translation>
        </message>
        <message>
            <source>the file has no name</source>
            <translation>文件没有名称</translation>
        </message>
        <message>
            <source>it is a folder</source>
            <translation>这是文件夹</translation>
        </message>
        <message>
            <source>it was not opened</source>
            <translation>文件未打开</translation>
        </message>
        <message>
            <source>the content could not be made</source>
            <translation>无法生成内容</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>年份</source>
            <translation>年份</translation>
        </message>
        <message>
            <source>坐山</source>
            <translation>坐山</translation>
        </message>
        <message>
            <source>向度</source>
            <translation>向度</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>挨星</translation>
        </message>
        <message>
            <source>飛星盤</source>
            <translation>飞星盘</translation>
        </message>
        <message>
            <source>請選擇年份</source>
            <translation>请选择年份</translation>
        </message>
        <message>
            <source>宮：</source>
            <translation>宫：</translation>
        </message>
        <message>
            <source>今日 %1 日星%2 %3；%4 %5 時星%6 %7</source>
            <translation>今日 %1 日星%2 %3；%4 %5 时星%6 %7</translation>
        </message>
    </context>
    <context>
        <name>ViewMenu</name>
        <message>
            <source>南方在上</source>
            <translation>南方在上</translation>
        </message>
        <message>
            <source>北方在上</source>
            <translation>北方在上</translation>
        </message>
        <message>
            <source>向首在上</source>
            <translation>向首在上</translation>
        </message>
        <message>
            <source>坐山在上</source>
            <translation>坐山在上</translation>
        </message>
        <message>
            <source>檢視</source>
            <translation>视图</translation>
        </message>
        <message>
            <source>方位</source>
            <translation>方位</translation>
        </message>
        <message>
            <source>飛星盤</source>
            <translation>飞星盘</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>平面图</translation>
        </message>
    </context>
    <context>
        <name>VoidCharts</name>
        <message>
            <source>向度在%1線上（%2、%3之間），兩盤並列，請重新量度。</source>
            <translation>向度在%1线上（%2、%3之间），两盘并列，请重新量度。</translation>
        </message>
    </context>
    <context>
        <name>VoidChartsDialog</name>
        <message>
            <source>空亡兩盤</source>
            <translation>空亡两盘</translation>
        </message>
    </context>
    <context>
        <name>WindowModel</name>
        <message>
            <source>案例變更</source>
            <translation>案例更改</translation>
        </message>
    </context>
    <context>
        <name>WriteFailure</name>
        <message>
            <source>cannot write a file without a name</source>
            <translation>无法写入没有名称的文件</translation>
        </message>
        <message>
            <source>cannot write '%1': %2</source>
            <translation>无法写入“%1”：%2</translation>
        </message>
    </context>
</TS>
