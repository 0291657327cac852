<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Alternatives</name>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1 or %2</source>
            <translation>%1 or %2</translation>
        </message>
    </context>
    <context>
        <name>BearingField</name>
        <message>
            <source>大空亡：向度在兩卦交界 1.5° 之內</source>
            <translation>Major void: the bearing is within 1.5° of the border of two trigrams</translation>
        </message>
        <message>
            <source>小空亡：向度在同卦兩山交界 1.5° 之內</source>
            <translation>Minor void: the bearing is within 1.5° of the border of two mountains of one trigram</translation>
        </message>
        <message>
            <source>向（朝向）的羅盤度數，0 至未滿 360，可有小數，例如 202.4；按 Enter 套用</source>
            <translation>The facing's luopan bearing, from 0 to below 360, decimals allowed, such as 202.4; Enter applies it</translation>
        </message>
        <message>
            <source>「%1」不是向度：請輸入 0 至未滿 360 的度數，例如 202.5</source>
            <translation>'%1' is no bearing: give degrees from 0 to below 360, such as 202.5</translation>
        </message>
    </context>
    <context>
        <name>BuiltDateDialog</name>
        <message>
            <source>建造或入住的日期（定其元運）：</source>
            <translation>The date built or moved into (it decides the period):</translation>
        </message>
        <message>
            <source>依日期定元運</source>
            <translation>Period from a date</translation>
        </message>
        <message>
            <source>建造或入住日期</source>
            <translation>Date built or moved into</translation>
        </message>
    </context>
    <context>
        <name>CaseDialog</name>
        <message>
            <source>向度</source>
            <translation>Bearing</translation>
        </message>
        <message>
            <source>坐山</source>
            <translation>Sitting</translation>
        </message>
        <message>
            <source>隨年份</source>
            <translation>Follow the year</translation>
        </message>
        <message>
            <source>建造日期</source>
            <translation>Date built</translation>
        </message>
        <message>
            <source>元運</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>新增住戶</source>
            <translation>Add occupant</translation>
        </message>
        <message>
            <source>移除住戶</source>
            <translation>Remove occupant</translation>
        </message>
        <message>
            <source>案例資料</source>
            <translation>Case details</translation>
        </message>
        <message>
            <source>大門朝向的羅盤度數，由北順時針</source>
            <translation>The front door's facing bearing, clockwise from north</translation>
        </message>
        <message>
            <source>依向度</source>
            <translation>By bearing</translation>
        </message>
        <message>
            <source>用替卦</source>
            <translation>Replacement chart</translation>
        </message>
        <message>
            <source>不用替卦</source>
            <translation>Ordinary chart</translation>
        </message>
        <message>
            <source>備註最多 %1 字，多出的字不會加入。</source>
            <translation>Notes hold at most %1 characters; more are not added.</translation>
        </message>
        <message>
            <source>客戶</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>地址</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>朝向</source>
            <translation>Facing</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>Replacement</translation>
        </message>
        <message>
            <source>備註</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>姓名</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>出生日期</source>
            <translation>Date of birth</translation>
        </message>
        <message>
            <source>性別</source>
            <translation>Sex</translation>
        </message>
        <message>
            <source>住戶</source>
            <translation>Occupants</translation>
        </message>
        <message>
            <source>男</source>
            <translation>male</translation>
        </message>
        <message>
            <source>女</source>
            <translation>female</translation>
        </message>
        <message>
            <source>量度</source>
            <translation>Measured</translation>
        </message>
    </context>
    <context>
        <name>CaseDocument</name>
        <message>
            <source>新案例</source>
            <translation>New case</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>Flying Stars</translation>
        </message>
        <message>
            <source>%1 — 挨星 [*]</source>
            <translation>%1 — Flying Stars [*]</translation>
        </message>
        <message>
            <source>no case is open</source>
            <translation>no case is open</translation>
        </message>
    </context>
    <context>
        <name>CaseFile</name>
        <message>
            <source>an object is not closed, or a comma is missing</source>
            <translation>an object is not closed, or a comma is missing</translation>
        </message>
        <message>
            <source>a colon is missing after a name</source>
            <translation>a colon is missing after a name</translation>
        </message>
        <message>
            <source>a list is not closed, or a comma is missing</source>
            <translation>a list is not closed, or a comma is missing</translation>
        </message>
        <message>
            <source>a comma is missing</source>
            <translation>a comma is missing</translation>
        </message>
        <message>
            <source>not a JSON value</source>
            <translation>not a JSON value</translation>
        </message>
        <message>
            <source>the text ends inside a number</source>
            <translation>the text ends inside a number</translation>
        </message>
        <message>
            <source>not a number JSON can hold</source>
            <translation>not a number JSON can hold</translation>
        </message>
        <message>
            <source>a backslash escape is not valid</source>
            <translation>a backslash escape is not valid</translation>
        </message>
        <message>
            <source>the text is not UTF-8</source>
            <translation>the text is not UTF-8</translation>
        </message>
        <message>
            <source>a string is not closed</source>
            <translation>a string is not closed</translation>
        </message>
        <message>
            <source>a name is missing after a comma</source>
            <translation>a name is missing after a comma</translation>
        </message>
        <message>
            <source>nested too deeply</source>
            <translation>nested too deeply</translation>
        </message>
        <message>
            <source>too large</source>
            <translation>too large</translation>
        </message>
        <message>
            <source>something follows the end of the document</source>
            <translation>something follows the end of the document</translation>
        </message>
        <message>
            <source>too large for a case (over %1 MiB)</source>
            <translation>too large for a case (over %1 MiB)</translation>
        </message>
        <message>
            <source>%1 is %2, not %3</source>
            <translation>%1 is %2, not %3</translation>
        </message>
        <message>
            <source>%1 must be %2, not %3</source>
            <translation>%1 must be %2, not %3</translation>
        </message>
        <message>
            <source>a bearing of at least 0 and below 360</source>
            <translation>a bearing of at least 0 and below 360</translation>
        </message>
        <message>
            <source>a whole number from 1 to 9</source>
            <translation>a whole number from 1 to 9</translation>
        </message>
        <message>
            <source>a date (YYYY-MM-DD)</source>
            <translation>a date (YYYY-MM-DD)</translation>
        </message>
        <message>
            <source>a date from %1 to %2</source>
            <translation>a date from %1 to %2</translation>
        </message>
        <message>
            <source>%1 holds %2 characters, more than the %3 a case's notes hold</source>
            <translation>%1 holds %2 characters, more than the %3 a case's notes hold</translation>
        </message>
        <message>
            <source>line %1, column %2</source>
            <translation>line %1, column %2</translation>
        </message>
        <message>
            <source>a string</source>
            <translation>a string</translation>
        </message>
        <message>
            <source>not a flystar case (it has no %1)</source>
            <translation>not a flystar case (it has no %1)</translation>
        </message>
        <message>
            <source>not a flystar case (%1 is %2, not "%3")</source>
            <translation>not a flystar case (%1 is %2, not "%3")</translation>
        </message>
        <message>
            <source>%1 is missing</source>
            <translation>%1 is missing</translation>
        </message>
        <message>
            <source>a whole number</source>
            <translation>a whole number</translation>
        </message>
        <message>
            <source>a version number (1 or more)</source>
            <translation>a version number (1 or more)</translation>
        </message>
        <message>
            <source>case version %1 is newer than this program reads (version %2)</source>
            <translation>case version %1 is newer than this program reads (version %2)</translation>
        </message>
        <message>
            <source>a number or null</source>
            <translation>a number or null</translation>
        </message>
        <message>
            <source>a string or null</source>
            <translation>a string or null</translation>
        </message>
        <message>
            <source>both %1 and %2 are set: a case has only one of them</source>
            <translation>both %1 and %2 are set: a case has only one of them</translation>
        </message>
        <message>
            <source>neither %1 nor %2 is set: a case has one of them</source>
            <translation>neither %1 nor %2 is set: a case has one of them</translation>
        </message>
        <message>
            <source>%1 is %2, not one of the 24 mountains: give the character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1)</source>
            <translation>%1 is %2, not one of the 24 mountains: give the character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1)</translation>
        </message>
        <message>
            <source>a date string or null</source>
            <translation>a date string or null</translation>
        </message>
        <message>
            <source>both %1 and %2 are set: a case has at most one of them</source>
            <translation>both %1 and %2 are set: a case has at most one of them</translation>
        </message>
        <message>
            <source>one of %1 or %2</source>
            <translation>one of %1 or %2</translation>
        </message>
        <message>
            <source>a list or null</source>
            <translation>a list or null</translation>
        </message>
        <message>
            <source>a list of objects</source>
            <translation>a list of objects</translation>
        </message>
        <message>
            <source>a birth from 1900 to 2100 (YYYY-MM-DD, or with a time THH:MM)</source>
            <translation>a birth from 1900 to 2100 (YYYY-MM-DD, or with a time THH:MM)</translation>
        </message>
        <message>
            <source>"male" or "female"</source>
            <translation>"male" or "female"</translation>
        </message>
        <message>
            <source>true, false or null</source>
            <translation>true, false or null</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>'%1': %2</translation>
        </message>
        <message>
            <source>the file is empty, not a case</source>
            <translation>the file is empty, not a case</translation>
        </message>
        <message>
            <source>%1: the JSON is broken (%2)</source>
            <translation>%1: the JSON is broken (%2)</translation>
        </message>
        <message>
            <source>not a flystar case (the JSON is not an object)</source>
            <translation>not a flystar case (the JSON is not an object)</translation>
        </message>
        <message>
            <source>cannot read '%1': %2</source>
            <translation>cannot read '%1': %2</translation>
        </message>
        <message>
            <source>an object or null</source>
            <translation>an object or null</translation>
        </message>
        <message>
            <source>3 or 4.5</source>
            <translation>3 or 4.5</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true or false</translation>
        </message>
        <message>
            <source>a time zone this system knows (such as "Asia/Taipei")</source>
            <translation>a time zone this system knows (such as "Asia/Taipei")</translation>
        </message>
        <message>
            <source>a date (YYYY-MM-DD) or null</source>
            <translation>a date (YYYY-MM-DD) or null</translation>
        </message>
        <message>
            <source>degrees between -180 and 180, or null</source>
            <translation>degrees between -180 and 180, or null</translation>
        </message>
        <message>
            <source>one of the 24 mountains</source>
            <translation>one of the 24 mountains</translation>
        </message>
    </context>
    <context>
        <name>CaseMenuBar</name>
        <message>
            <source>飛星案例 (*.flystar)</source>
            <translation>Flying-star cases (*.flystar)</translation>
        </message>
        <message>
            <source>檔案</source>
            <translation>File</translation>
        </message>
        <message>
            <source>開新案例</source>
            <translation>New case</translation>
        </message>
        <message>
            <source>開啟案例…</source>
            <translation>Open case…</translation>
        </message>
        <message>
            <source>儲存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>另存新檔…</source>
            <translation>Save as…</translation>
        </message>
        <message>
            <source>匯出報告…</source>
            <translation>Export report…</translation>
        </message>
        <message>
            <source>結束</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>編輯</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>復原</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>取消復原</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>案例</source>
            <translation>Case</translation>
        </message>
        <message>
            <source>案例資料…</source>
            <translation>Case details…</translation>
        </message>
        <message>
            <source>無法開啟案例。</source>
            <translation>The case cannot be opened.</translation>
        </message>
        <message>
            <source>無法儲存案例。</source>
            <translation>The case cannot be saved.</translation>
        </message>
        <message>
            <source>no year is selected</source>
            <translation>no year is selected</translation>
        </message>
        <message>
            <source>無法匯出報告。</source>
            <translation>The report cannot be exported.</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>Flying Stars</translation>
        </message>
        <message>
            <source>不儲存的話，這些變更就會失去。</source>
            <translation>Without saving, these changes are lost.</translation>
        </message>
        <message>
            <source>要儲存「%1」的變更嗎？</source>
            <translation>Save the changes to '%1'?</translation>
        </message>
        <message>
            <source>覆蓋</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>重新載入</source>
            <translation>Reload</translation>
        </message>
        <message>
            <source>覆蓋會以這裡的案例取代檔案現在的內容；重新載入會讀入檔案現在的內容，放棄這裡未儲存的變更。</source>
            <translation>Overwrite replaces the file's content with the case here; Reload reads the file's content as it is now, giving up the unsaved changes here.</translation>
        </message>
        <message>
            <source>「%1」的檔案在開啟或上次儲存之後已被變更。</source>
            <translation>The file of '%1' was changed after it was opened or last saved.</translation>
        </message>
        <message>
            <source>無法重新載入案例，視窗裡的案例保持原樣。</source>
            <translation>The case cannot be reloaded; the case in the window stays as it is.</translation>
        </message>
        <message>
            <source>案例的檔案已變更，但讀不出案例：視窗裡的案例保持原樣。</source>
            <translation>The case's file changed but holds no case: the case in the window stays as it is.</translation>
        </message>
        <message>
            <source>案例的檔案已變更，已重新載入。</source>
            <translation>The case's file changed and was reloaded.</translation>
        </message>
        <message>
            <source>另存新檔</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>開啟案例</source>
            <translation>Open case</translation>
        </message>
        <message>
            <source>匯出報告</source>
            <translation>Export report</translation>
        </message>
    </context>
    <context>
        <name>CasePlan</name>
        <message>
            <source>%1 must be a data: URL of a PNG or JPEG image in base64</source>
            <translation>%1 must be a data: URL of a PNG or JPEG image in base64</translation>
        </message>
        <message>
            <source>%1 is not valid base64</source>
            <translation>%1 is not valid base64</translation>
        </message>
        <message>
            <source>the plan image holds %1 bytes, more than the %2 MB a plan holds</source>
            <translation>the plan image holds %1 bytes, more than the %2 MB a plan holds</translation>
        </message>
        <message>
            <source>the plan image is not a PNG or JPEG image</source>
            <translation>the plan image is not a PNG or JPEG image</translation>
        </message>
        <message>
            <source>the plan image is a broken %1 (its size cannot be read)</source>
            <translation>the plan image is a broken %1 (its size cannot be read)</translation>
        </message>
        <message>
            <source>the plan image is %1 x %2 pixels, more than %3 a side</source>
            <translation>the plan image is %1 x %2 pixels, more than %3 a side</translation>
        </message>
        <message>
            <source>%1 [%2, %3, %4, %5] is not a box inside the %6 x %7 image</source>
            <translation>%1 [%2, %3, %4, %5] is not a box inside the %6 x %7 image</translation>
        </message>
        <message>
            <source>%1 [%2, %3] lies outside %4</source>
            <translation>%1 [%2, %3] lies outside %4</translation>
        </message>
        <message>
            <source>%1 is %2, not a bearing of at least 0 and below 360</source>
            <translation>%1 is %2, not a bearing of at least 0 and below 360</translation>
        </message>
        <message>
            <source>"plan" must be an object or null</source>
            <translation>"plan" must be an object or null</translation>
        </message>
        <message>
            <source>%1 must be [left, top, width, height] in the image's pixels</source>
            <translation>%1 must be [left, top, width, height] in the image's pixels</translation>
        </message>
        <message>
            <source>%1 must be [x, y] in the image's pixels</source>
            <translation>%1 must be [x, y] in the image's pixels</translation>
        </message>
        <message>
            <source>%1 must be a number</source>
            <translation>%1 must be a number</translation>
        </message>
        <message>
            <source>%1 is not "sectors" or "grid"</source>
            <translation>%1 is not "sectors" or "grid"</translation>
        </message>
    </context>
    <context>
        <name>ChartActions</name>
        <message>
            <source>no year is selected</source>
            <translation>no year is selected</translation>
        </message>
        <message>
            <source>'%1' is not a format</source>
            <translation>'%1' is not a format</translation>
        </message>
        <message>
            <source>挨星-%1-%2.png</source>
            <translation>flying-stars-%1-%2.png</translation>
        </message>
        <message>
            <source>另存新檔</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>無法儲存 %1：%2</source>
            <translation>%1 cannot be saved: %2</translation>
        </message>
        <message>
            <source>the printer did not take the job</source>
            <translation>the printer did not take the job</translation>
        </message>
        <message>
            <source>the printer reported an error</source>
            <translation>the printer reported an error</translation>
        </message>
        <message>
            <source>列印</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>無法列印：%1</source>
            <translation>Cannot print: %1</translation>
        </message>
    </context>
    <context>
        <name>ChartExport</name>
        <message>
            <source>the picture is empty</source>
            <translation>the picture is empty</translation>
        </message>
        <message>
            <source>the PNG cannot be encoded</source>
            <translation>the PNG cannot be encoded</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>Flying Stars</translation>
        </message>
        <message>
            <source>the SVG cannot be drawn</source>
            <translation>the SVG cannot be drawn</translation>
        </message>
        <message>
            <source>there is no chart to write</source>
            <translation>there is no chart to write</translation>
        </message>
    </context>
    <context>
        <name>ChartMenu</name>
        <message>
            <source>複製</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>另存新檔…</source>
            <translation>Save as…</translation>
        </message>
        <message>
            <source>列印…</source>
            <translation>Print…</translation>
        </message>
        <message>
            <source>元運</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>依日期…</source>
            <translation>From a date…</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>Replacement chart</translation>
        </message>
        <message>
            <source>標示本月</source>
            <translation>Mark this month</translation>
        </message>
        <message>
            <source>標示流年煞</source>
            <translation>Mark the year's afflictions</translation>
        </message>
        <message>
            <source>隨年份</source>
            <translation>Follow the year</translation>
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
            <translation>N Kan</translation>
        </message>
        <message>
            <source>艮</source>
            <translation>NE Gen</translation>
        </message>
        <message>
            <source>震</source>
            <translation>E Zhen</translation>
        </message>
        <message>
            <source>巽</source>
            <translation>SE Xun</translation>
        </message>
        <message>
            <source>離</source>
            <translation>S Li</translation>
        </message>
        <message>
            <source>坤</source>
            <translation>SW Kun</translation>
        </message>
        <message>
            <source>兌</source>
            <translation>W Dui</translation>
        </message>
        <message>
            <source>乾</source>
            <translation>NW Qian</translation>
        </message>
        <message>
            <source>中</source>
            <translation>C</translation>
        </message>
        <message>
            <source>壬</source>
            <translation>N1 Ren</translation>
        </message>
        <message>
            <source>子</source>
            <translation>N2 Zi</translation>
        </message>
        <message>
            <source>癸</source>
            <translation>N3 Gui</translation>
        </message>
        <message>
            <source>丑</source>
            <translation>NE1 Chou</translation>
        </message>
        <message>
            <source>寅</source>
            <translation>NE3 Yin</translation>
        </message>
        <message>
            <source>甲</source>
            <translation>E1 Jia</translation>
        </message>
        <message>
            <source>卯</source>
            <translation>E2 Mao</translation>
        </message>
        <message>
            <source>乙</source>
            <translation>E3 Yi</translation>
        </message>
        <message>
            <source>辰</source>
            <translation>SE1 Chen</translation>
        </message>
        <message>
            <source>巳</source>
            <translation>SE3 Si</translation>
        </message>
        <message>
            <source>丙</source>
            <translation>S1 Bing</translation>
        </message>
        <message>
            <source>午</source>
            <translation>S2 Wu</translation>
        </message>
        <message>
            <source>丁</source>
            <translation>S3 Ding</translation>
        </message>
        <message>
            <source>未</source>
            <translation>SW1 Wei</translation>
        </message>
        <message>
            <source>申</source>
            <translation>SW3 Shen</translation>
        </message>
        <message>
            <source>庚</source>
            <translation>W1 Geng</translation>
        </message>
        <message>
            <source>酉</source>
            <translation>W2 You</translation>
        </message>
        <message>
            <source>辛</source>
            <translation>W3 Xin</translation>
        </message>
        <message>
            <source>戌</source>
            <translation>NW1 Xu</translation>
        </message>
        <message>
            <source>亥</source>
            <translation>NW3 Hai</translation>
        </message>
        <message>
            <source>一運</source>
            <translation>Period 1</translation>
        </message>
        <message>
            <source>二運</source>
            <translation>Period 2</translation>
        </message>
        <message>
            <source>三運</source>
            <translation>Period 3</translation>
        </message>
        <message>
            <source>四運</source>
            <translation>Period 4</translation>
        </message>
        <message>
            <source>五運</source>
            <translation>Period 5</translation>
        </message>
        <message>
            <source>六運</source>
            <translation>Period 6</translation>
        </message>
        <message>
            <source>七運</source>
            <translation>Period 7</translation>
        </message>
        <message>
            <source>八運</source>
            <translation>Period 8</translation>
        </message>
        <message>
            <source>九運</source>
            <translation>Period 9</translation>
        </message>
        <message>
            <source>旺山旺向</source>
            <translation>旺山旺向 (both prosper)</translation>
        </message>
        <message>
            <source>上山下水</source>
            <translation>上山下水 (both reversed)</translation>
        </message>
        <message>
            <source>雙星到坐</source>
            <translation>雙星到坐 (pair at sitting)</translation>
        </message>
        <message>
            <source>雙星到向</source>
            <translation>雙星到向 (pair at facing)</translation>
        </message>
        <message>
            <source>山星伏吟</source>
            <translation>山星伏吟 (mountain stars home)</translation>
        </message>
        <message>
            <source>向星伏吟</source>
            <translation>向星伏吟 (facing stars home)</translation>
        </message>
        <message>
            <source>山星反吟</source>
            <translation>山星反吟 (mountain stars opposed)</translation>
        </message>
        <message>
            <source>向星反吟</source>
            <translation>向星反吟 (facing stars opposed)</translation>
        </message>
        <message>
            <source>山星合十</source>
            <translation>山星合十 (mountain sums to 10)</translation>
        </message>
        <message>
            <source>向星合十</source>
            <translation>向星合十 (facing sums to 10)</translation>
        </message>
        <message>
            <source>連珠三般</source>
            <translation>連珠三般 (string of pearls)</translation>
        </message>
        <message>
            <source>父母三般</source>
            <translation>父母三般 (parent strings)</translation>
        </message>
        <message>
            <source>山星伏吟運星</source>
            <translation>山星伏吟運星 (mountain on period star)</translation>
        </message>
        <message>
            <source>向星伏吟運星</source>
            <translation>向星伏吟運星 (facing on period star)</translation>
        </message>
        <message>
            <source>山向合十</source>
            <translation>山向合十 (pair sums to 10)</translation>
        </message>
        <message>
            <source>運山合十</source>
            <translation>運山合十 (period-mountain 10)</translation>
        </message>
        <message>
            <source>運向合十</source>
            <translation>運向合十 (period-facing 10)</translation>
        </message>
        <message>
            <source>旺</source>
            <translation>prosperous</translation>
        </message>
        <message>
            <source>生</source>
            <translation>growing</translation>
        </message>
        <message>
            <source>退</source>
            <translation>retreating</translation>
        </message>
        <message>
            <source>死</source>
            <translation>dead</translation>
        </message>
        <message>
            <source>真打劫</source>
            <translation>真打劫 (true robbery)</translation>
        </message>
        <message>
            <source>假打劫</source>
            <translation>假打劫 (false robbery)</translation>
        </message>
        <message>
            <source>正城門</source>
            <translation>main city gate</translation>
        </message>
        <message>
            <source>副城門</source>
            <translation>secondary city gate</translation>
        </message>
        <message>
            <source>可用</source>
            <translation>usable</translation>
        </message>
        <message>
            <source>不可用</source>
            <translation>not usable</translation>
        </message>
        <message>
            <source>替卦</source>
            <translation>replacement chart</translation>
        </message>
        <message>
            <source>替卦同下卦</source>
            <translation>replacement same as ordinary</translation>
        </message>
        <message>
            <source>宜替卦</source>
            <translation>replacement advised</translation>
        </message>
        <message>
            <source>手選下卦</source>
            <translation>ordinary chosen by hand</translation>
        </message>
        <message>
            <source>出卦</source>
            <translation>out of trigram</translation>
        </message>
        <message>
            <source>同陰陽</source>
            <translation>same polarity</translation>
        </message>
        <message>
            <source>陰陽差錯</source>
            <translation>mixed polarity</translation>
        </message>
        <message>
            <source>大空亡</source>
            <translation>major void</translation>
        </message>
        <message>
            <source>小空亡</source>
            <translation>minor void</translation>
        </message>
        <message>
            <source>太歲</source>
            <translation>Tai Sui</translation>
        </message>
        <message>
            <source>歲破</source>
            <translation>Sui Po</translation>
        </message>
        <message>
            <source>三煞</source>
            <translation>Three Killings</translation>
        </message>
        <message>
            <source>五黃</source>
            <translation>Five Yellow</translation>
        </message>
        <message>
            <source>二黑</source>
            <translation>Two Black</translation>
        </message>
        <message>
            <source>二五交加</source>
            <translation>二五交加 (2-5 illness)</translation>
        </message>
        <message>
            <source>鬥牛煞</source>
            <translation>鬥牛煞 (2-3 quarrel)</translation>
        </message>
        <message>
            <source>交劍煞</source>
            <translation>交劍煞 (6-7 crossed swords)</translation>
        </message>
        <message>
            <source>火燒天門</source>
            <translation>火燒天門 (6-9 fire at heaven's gate)</translation>
        </message>
        <message>
            <source>一四同宮</source>
            <translation>一四同宮 (1-4 scholar)</translation>
        </message>
        <message>
            <source>一六共宗</source>
            <translation>一六共宗 (1-6 common origin)</translation>
        </message>
        <message>
            <source>二七同道</source>
            <translation>二七同道 (2-7 same path)</translation>
        </message>
        <message>
            <source>三八為朋</source>
            <translation>三八為朋 (3-8 friends)</translation>
        </message>
        <message>
            <source>四九為友</source>
            <translation>四九為友 (4-9 friends)</translation>
        </message>
        <message>
            <source>穿心煞</source>
            <translation>穿心煞 (3-7 piercing)</translation>
        </message>
        <message>
            <source>回祿之災</source>
            <translation>回祿之災 (7-9 fire)</translation>
        </message>
        <message>
            <source>山向</source>
            <translation>mountain-facing</translation>
        </message>
        <message>
            <source>向星與年星</source>
            <translation>facing and year star</translation>
        </message>
        <message>
            <source>山星與年星</source>
            <translation>mountain and year star</translation>
        </message>
        <message>
            <source>南</source>
            <translation>S</translation>
        </message>
        <message>
            <source>北</source>
            <translation>N</translation>
        </message>
        <message>
            <source>東</source>
            <translation>E</translation>
        </message>
        <message>
            <source>西</source>
            <translation>W</translation>
        </message>
        <message>
            <source>東北</source>
            <translation>NE</translation>
        </message>
        <message>
            <source>東南</source>
            <translation>SE</translation>
        </message>
        <message>
            <source>西北</source>
            <translation>NW</translation>
        </message>
        <message>
            <source>西南</source>
            <translation>SW</translation>
        </message>
        <message>
            <source>男</source>
            <translation>male</translation>
        </message>
        <message>
            <source>女</source>
            <translation>female</translation>
        </message>
        <message>
            <source>東四命</source>
            <translation>East group</translation>
        </message>
        <message>
            <source>西四命</source>
            <translation>West group</translation>
        </message>
        <message>
            <source>生氣</source>
            <translation>Sheng Qi</translation>
        </message>
        <message>
            <source>天醫</source>
            <translation>Tian Yi</translation>
        </message>
        <message>
            <source>延年</source>
            <translation>Yan Nian</translation>
        </message>
        <message>
            <source>伏位</source>
            <translation>Fu Wei</translation>
        </message>
        <message>
            <source>禍害</source>
            <translation>Huo Hai</translation>
        </message>
        <message>
            <source>六煞</source>
            <translation>Liu Sha</translation>
        </message>
        <message>
            <source>五鬼</source>
            <translation>Wu Gui</translation>
        </message>
        <message>
            <source>絕命</source>
            <translation>Jue Ming</translation>
        </message>
        <message>
            <source>民國{roc}年 坐{sitting}向{facing}</source>
            <translation>{ad} {sitting} sitting, {facing} facing</translation>
        </message>
        <message>
            <source>一白</source>
            <translation>One White</translation>
        </message>
        <message>
            <source>三碧</source>
            <translation>Three Jade</translation>
        </message>
        <message>
            <source>四綠</source>
            <translation>Four Green</translation>
        </message>
        <message>
            <source>六白</source>
            <translation>Six White</translation>
        </message>
        <message>
            <source>七赤</source>
            <translation>Seven Red</translation>
        </message>
        <message>
            <source>八白</source>
            <translation>Eight White</translation>
        </message>
        <message>
            <source>九紫</source>
            <translation>Nine Purple</translation>
        </message>
        <message>
            <source>名聲與智慧</source>
            <translation>fame and wisdom</translation>
        </message>
        <message>
            <source>漂泊與腎耳之疾</source>
            <translation>wandering, kidney and ear ailments</translation>
        </message>
        <message>
            <source>田產與醫業</source>
            <translation>land and medicine</translation>
        </message>
        <message>
            <source>病痛</source>
            <translation>illness</translation>
        </message>
        <message>
            <source>開創與競爭得利</source>
            <translation>enterprise and gain through competition</translation>
        </message>
        <message>
            <source>是非與官訟</source>
            <translation>disputes and lawsuits</translation>
        </message>
        <message>
            <source>文昌與學業</source>
            <translation>scholarship and study</translation>
        </message>
        <message>
            <source>感情糾葛與流言</source>
            <translation>romantic entanglements and gossip</translation>
        </message>
        <message>
            <source>權威</source>
            <translation>authority</translation>
        </message>
        <message>
            <source>災病與意外</source>
            <translation>disaster, illness and accidents</translation>
        </message>
        <message>
            <source>權位與升遷</source>
            <translation>power and promotion</translation>
        </message>
        <message>
            <source>孤寡與頭部之疾</source>
            <translation>loneliness and head ailments</translation>
        </message>
        <message>
            <source>口才與偏財</source>
            <translation>eloquence and windfall wealth</translation>
        </message>
        <message>
            <source>口舌與盜劫</source>
            <translation>quarrels and robbery</translation>
        </message>
        <message>
            <source>置產與正財</source>
            <translation>property and steady wealth</translation>
        </message>
        <message>
            <source>筋骨之疾與小口不安</source>
            <translation>bone and joint ailments, unrest for the young</translation>
        </message>
        <message>
            <source>喜慶與名望</source>
            <translation>celebrations and reputation</translation>
        </message>
        <message>
            <source>火災與目疾</source>
            <translation>fire and eye ailments</translation>
        </message>
        <message>
            <source>兩星同氣，吉凶俱增</source>
            <translation>one element, good and bad both grow</translation>
        </message>
        <message>
            <source>本星生來星，氣有所洩</source>
            <translation>this star feeds the visitor and is drained</translation>
        </message>
        <message>
            <source>本星剋來星，勞而有得</source>
            <translation>this star controls the visitor, gain through effort</translation>
        </message>
        <message>
            <source>來星剋本星，宜防受制</source>
            <translation>the visitor controls this star, beware of being held back</translation>
        </message>
        <message>
            <source>來星生本星，得其扶助</source>
            <translation>the visitor feeds this star and supports it</translation>
        </message>
        <message>
            <source>兩星相同，其性加倍</source>
            <translation>the same star twice, its nature doubled</translation>
        </message>
        <message>
            <source>{star}（{timeliness}）主{meaning}</source>
            <translation>{star} ({timeliness}): {meaning}</translation>
        </message>
        <message>
            <source>傳統上，{first}，遇{second}；{meeting}。</source>
            <translation>Traditionally, {first}; meeting {second}; {meeting}.</translation>
        </message>
        <message>
            <source>此為{name}。{reading}</source>
            <translation>This is {name}. {reading}</translation>
        </message>
        <message>
            <source>{star}宜{remedy}</source>
            <translation>{star} calls for {remedy}</translation>
        </message>
        <message>
            <source>以金洩土（銅器、金屬風鈴）</source>
            <translation>metal to drain earth (brass, metal wind chimes)</translation>
        </message>
        <message>
            <source>以火洩木（紅色、燈光）</source>
            <translation>fire to drain wood (red, lights)</translation>
        </message>
        <message>
            <source>以水洩金（靜水）</source>
            <translation>water to drain metal (still water)</translation>
        </message>
        <message>
            <source>向星{star}當令，宜見水或動（門、走道）以催旺</source>
            <translation>facing star {star} is timely, activate it with water or movement (doors, corridors)</translation>
        </message>
        <message>
            <source>山星{star}當令，宜靜、宜高（實牆、高櫃）以培之</source>
            <translation>mountain star {star} is timely, support it with stillness and height (solid walls, tall cabinets)</translation>
        </message>
        <message>
            <source>傳統上，{remedies}。</source>
            <translation>Traditionally, {remedies}.</translation>
        </message>
        <message>
            <source>{pair} {first}、{second}：{reading}</source>
            <translation>{pair} {first}-{second}: {reading}</translation>
        </message>
        <message>
            <source>{pair} {first}、{second} {name}：{reading}</source>
            <translation>{pair} {first}-{second} {name}: {reading}</translation>
        </message>
        <message>
            <source>化解：{remedy}</source>
            <translation>Remedy: {remedy}</translation>
        </message>
        <message>
            <source>流年：{afflictions}</source>
            <translation>This year: {afflictions}</translation>
        </message>
        <message>
            <source>{who} {direction}（吉）</source>
            <translation>{who} {direction} (good)</translation>
        </message>
        <message>
            <source>{who} {direction}（凶）</source>
            <translation>{who} {direction} (bad)</translation>
        </message>
        <message>
            <source>住戶：{people}</source>
            <translation>Occupants: {people}</translation>
        </message>
        <message>
            <source>{robbery}（{plate}不可用）</source>
            <translation>{robbery} (not usable: {plate})</translation>
        </message>
        <message>
            <source>{robbery}（{plate}）</source>
            <translation>{robbery} ({plate})</translation>
        </message>
        <message>
            <source>山星{mountain}{mountainTimely}，向星{facing}{facingTimely}</source>
            <translation>mountain star {mountain} {mountainTimely}, facing star {facing} {facingTimely}</translation>
        </message>
        <message>
            <source>{stars}（{now}）；{natal}時{natalStars}</source>
            <translation>{stars} ({now}); in {natal}: {natalStars}</translation>
        </message>
        <message>
            <source>{gate}（{mountain}山）{usable}</source>
            <translation>{gate} ({mountain}) {usable}</translation>
        </message>
        <message>
            <source>{gate}（{mountain}山）{natal}{usable}，{now}{usableNow}</source>
            <translation>{gate} ({mountain}) {usable} in {natal}, {usableNow} in {now}</translation>
        </message>
        <message>
            <source>{gate}{trigram}</source>
            <translation>{gate} {trigram}</translation>
        </message>
        <message>
            <source>{gate}{trigram}（{periods}）</source>
            <translation>{gate} {trigram} ({periods})</translation>
        </message>
        <message>
            <source>{clauses}。</source>
            <translation>{clauses}.</translation>
        </message>
        <message>
            <source>星組 {trigram}{names}</source>
            <translation>Pairs: {trigram} {names}</translation>
        </message>
        <message>
            <source>{line} {trigram}{names}</source>
            <translation>{line}; {trigram} {names}</translation>
        </message>
        <message>
            <source>星組 無</source>
            <translation>Pairs: none</translation>
        </message>
        <message>
            <source>{heading} {reading}。</source>
            <translation>{heading} {reading}.</translation>
        </message>
        <message>
            <source>{trigram}宮：運星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</source>
            <translation>{trigram}: period star {periodStar}, mountain star {mountain}, facing star {facing}, year star {year}, month stars {months}. {reading}</translation>
        </message>
        <message>
            <source>{trigram}宮（{direction}）：運星{period}，山星{mountain}，向星{facing}，年星{year}，月星{months}。{reading}</source>
            <translation>{trigram}: period star {periodStar}, mountain star {mountain}, facing star {facing}, year star {year}, month stars {months}. {reading}</translation>
        </message>
        <message>
            <source>流年 太歲{taisui}（{taisuiAt}） 歲破{suipo}（{suipoAt}） 三煞{sansha1}{sansha2}{sansha3}（{sanshaAt}） 五黃{wuhuang} 二黑{erhei}</source>
            <translation>This year: Tai Sui {taisui} ({taisuiAt}), Sui Po {suipo} ({suipoAt}), Three Killings {sansha1}, {sansha2}, {sansha3} ({sanshaAt}), Five Yellow {wuhuang}, Two Black {erhei}</translation>
        </message>
        <message>
            <source>{direction}{palace}</source>
            <translation>{direction} {palace}</translation>
        </message>
        <message>
            <source>手選{chart}</source>
            <translation>{chart} chosen by hand</translation>
        </message>
        <message>
            <source>{sitting}山{facing}向</source>
            <translation>{sitting} sitting, {facing} facing</translation>
        </message>
        <message>
            <source>{mountains}兼{sittingLean}{facingLean}</source>
            <translation>{mountains}, leaning to {sittingLean} and {facingLean}</translation>
        </message>
        <message>
            <source>{reading}（{school}）</source>
            <translation>{reading} ({school})</translation>
        </message>
        <message>
            <source>{degrees}°起兼</source>
            <translation>lean from {degrees}°</translation>
        </message>
        <message>
            <source>同陰陽用替卦</source>
            <translation>same polarity takes the replacement chart</translation>
        </message>
        <message>
            <source>同陰陽不用替卦</source>
            <translation>same polarity keeps the ordinary chart</translation>
        </message>
        <message>
            <source>手動選定</source>
            <translation>chosen by hand</translation>
        </message>
        <message>
            <source>兼{lean}，須用替卦</source>
            <translation>leaning, {lean}, replacement chart required</translation>
        </message>
        <message>
            <source>兼{lean}，用下卦</source>
            <translation>leaning, {lean}, ordinary chart</translation>
        </message>
        <message>
            <source>不兼，用下卦</source>
            <translation>no lean, ordinary chart</translation>
        </message>
        <message>
            <source>所選</source>
            <translation>as chosen</translation>
        </message>
        <message>
            <source>未量度數，用下卦</source>
            <translation>no bearing measured, ordinary chart</translation>
        </message>
        <message>
            <source>替卦：不用（{why}）</source>
            <translation>Replacement chart: not used ({why})</translation>
        </message>
        <message>
            <source>替卦：用（{why}）</source>
            <translation>Replacement chart: used ({why})</translation>
        </message>
        <message>
            <source>元運：{period}（依建造日期 {date}）</source>
            <translation>Period: {period} (from the building's date, {date})</translation>
        </message>
        <message>
            <source>元運：{period}（依指定的元運）</source>
            <translation>Period: {period} (as given)</translation>
        </message>
        <message>
            <source>元運：{period}（依流年 民國{roc}年）</source>
            <translation>Period: {period} (from the year {ad})</translation>
        </message>
        <message>
            <source>坐{sitting}向{facing}</source>
            <translation>{sitting} sitting, {facing} facing</translation>
        </message>
        <message>
            <source>坐向：{mountains}（依所選山向，未量度數）</source>
            <translation>Orientation: {mountains} (as chosen, no bearing measured)</translation>
        </message>
        <message>
            <source>坐向：向 {facingDegrees}，坐 {sittingDegrees}，{mountains}，離中線 {offset}</source>
            <translation>Orientation: facing {facingDegrees}, sitting {sittingDegrees}, {mountains}, {offset} off the centre line</translation>
        </message>
        <message>
            <source>{orientation}，不兼</source>
            <translation>{orientation}, no lean</translation>
        </message>
        <message>
            <source>{orientation}，坐{sitting}兼{sittingLean}、向{facing}兼{facingLean}（{lean}）</source>
            <translation>{orientation}, sitting {sitting} leaning to {sittingLean}, facing {facing} leaning to {facingLean} ({lean})</translation>
        </message>
        <message>
            <source>{orientation}，犯{void}</source>
            <translation>{orientation}, in the {void}</translation>
        </message>
        <message>
            <source>{orientation}（依{school}之說）</source>
            <translation>{orientation} (by the rule: {school})</translation>
        </message>
        <message>
            <source>{a}；{b}</source>
            <translation>{a}; {b}</translation>
        </message>
        <message>
            <source>{a}、{b}</source>
            <translation>{a}, {b}</translation>
        </message>
        <message>
            <source>{birth} {sex} 命卦{kua} {group} {directions}</source>
            <translation>{birth} {sex}, kua {kua}, {group}: {directions}</translation>
        </message>
        <message>
            <source>{a} {b}</source>
            <translation>{a}, {b}</translation>
        </message>
        <message>
            <source>一</source>
            <translation>1</translation>
        </message>
        <message>
            <source>二</source>
            <translation>2</translation>
        </message>
        <message>
            <source>三</source>
            <translation>3</translation>
        </message>
        <message>
            <source>四</source>
            <translation>4</translation>
        </message>
        <message>
            <source>五</source>
            <translation>5</translation>
        </message>
        <message>
            <source>六</source>
            <translation>6</translation>
        </message>
        <message>
            <source>七</source>
            <translation>7</translation>
        </message>
        <message>
            <source>八</source>
            <translation>8</translation>
        </message>
        <message>
            <source>九</source>
            <translation>9</translation>
        </message>
        <message>
            <source>{direction} {trigram}</source>
            <translation>{trigram}</translation>
        </message>
        <message>
            <source>寅月</source>
            <translation>Yin month</translation>
        </message>
        <message>
            <source>卯月</source>
            <translation>Mao month</translation>
        </message>
        <message>
            <source>辰月</source>
            <translation>Chen month</translation>
        </message>
        <message>
            <source>巳月</source>
            <translation>Si month</translation>
        </message>
        <message>
            <source>午月</source>
            <translation>Wu month</translation>
        </message>
        <message>
            <source>未月</source>
            <translation>Wei month</translation>
        </message>
        <message>
            <source>申月</source>
            <translation>Shen month</translation>
        </message>
        <message>
            <source>酉月</source>
            <translation>You month</translation>
        </message>
        <message>
            <source>戌月</source>
            <translation>Xu month</translation>
        </message>
        <message>
            <source>亥月</source>
            <translation>Hai month</translation>
        </message>
        <message>
            <source>子月</source>
            <translation>Zi month</translation>
        </message>
        <message>
            <source>丑月</source>
            <translation>Chou month</translation>
        </message>
        <message>
            <source>小寒</source>
            <translation>Xiao Han</translation>
        </message>
        <message>
            <source>大寒</source>
            <translation>Da Han</translation>
        </message>
        <message>
            <source>立春</source>
            <translation>Li Chun</translation>
        </message>
        <message>
            <source>雨水</source>
            <translation>Yu Shui</translation>
        </message>
        <message>
            <source>驚蟄</source>
            <translation>Jing Zhe</translation>
        </message>
        <message>
            <source>春分</source>
            <translation>Chun Fen</translation>
        </message>
        <message>
            <source>清明</source>
            <translation>Qing Ming</translation>
        </message>
        <message>
            <source>穀雨</source>
            <translation>Gu Yu</translation>
        </message>
        <message>
            <source>立夏</source>
            <translation>Li Xia</translation>
        </message>
        <message>
            <source>小滿</source>
            <translation>Xiao Man</translation>
        </message>
        <message>
            <source>芒種</source>
            <translation>Mang Zhong</translation>
        </message>
        <message>
            <source>夏至</source>
            <translation>Xia Zhi</translation>
        </message>
        <message>
            <source>小暑</source>
            <translation>Xiao Shu</translation>
        </message>
        <message>
            <source>大暑</source>
            <translation>Da Shu</translation>
        </message>
        <message>
            <source>立秋</source>
            <translation>Li Qiu</translation>
        </message>
        <message>
            <source>處暑</source>
            <translation>Chu Shu</translation>
        </message>
        <message>
            <source>白露</source>
            <translation>Bai Lu</translation>
        </message>
        <message>
            <source>秋分</source>
            <translation>Qiu Fen</translation>
        </message>
        <message>
            <source>寒露</source>
            <translation>Han Lu</translation>
        </message>
        <message>
            <source>霜降</source>
            <translation>Shuang Jiang</translation>
        </message>
        <message>
            <source>立冬</source>
            <translation>Li Dong</translation>
        </message>
        <message>
            <source>小雪</source>
            <translation>Xiao Xue</translation>
        </message>
        <message>
            <source>大雪</source>
            <translation>Da Xue</translation>
        </message>
        <message>
            <source>冬至</source>
            <translation>Dong Zhi</translation>
        </message>
        <message>
            <source>甲子</source>
            <translation>Jia Zi</translation>
        </message>
        <message>
            <source>乙丑</source>
            <translation>Yi Chou</translation>
        </message>
        <message>
            <source>丙寅</source>
            <translation>Bing Yin</translation>
        </message>
        <message>
            <source>丁卯</source>
            <translation>Ding Mao</translation>
        </message>
        <message>
            <source>戊辰</source>
            <translation>Wu Chen</translation>
        </message>
        <message>
            <source>己巳</source>
            <translation>Ji Si</translation>
        </message>
        <message>
            <source>庚午</source>
            <translation>Geng Wu</translation>
        </message>
        <message>
            <source>辛未</source>
            <translation>Xin Wei</translation>
        </message>
        <message>
            <source>壬申</source>
            <translation>Ren Shen</translation>
        </message>
        <message>
            <source>癸酉</source>
            <translation>Gui You</translation>
        </message>
        <message>
            <source>甲戌</source>
            <translation>Jia Xu</translation>
        </message>
        <message>
            <source>乙亥</source>
            <translation>Yi Hai</translation>
        </message>
        <message>
            <source>丙子</source>
            <translation>Bing Zi</translation>
        </message>
        <message>
            <source>丁丑</source>
            <translation>Ding Chou</translation>
        </message>
        <message>
            <source>戊寅</source>
            <translation>Wu Yin</translation>
        </message>
        <message>
            <source>己卯</source>
            <translation>Ji Mao</translation>
        </message>
        <message>
            <source>庚辰</source>
            <translation>Geng Chen</translation>
        </message>
        <message>
            <source>辛巳</source>
            <translation>Xin Si</translation>
        </message>
        <message>
            <source>壬午</source>
            <translation>Ren Wu</translation>
        </message>
        <message>
            <source>癸未</source>
            <translation>Gui Wei</translation>
        </message>
        <message>
            <source>甲申</source>
            <translation>Jia Shen</translation>
        </message>
        <message>
            <source>乙酉</source>
            <translation>Yi You</translation>
        </message>
        <message>
            <source>丙戌</source>
            <translation>Bing Xu</translation>
        </message>
        <message>
            <source>丁亥</source>
            <translation>Ding Hai</translation>
        </message>
        <message>
            <source>戊子</source>
            <translation>Wu Zi</translation>
        </message>
        <message>
            <source>己丑</source>
            <translation>Ji Chou</translation>
        </message>
        <message>
            <source>庚寅</source>
            <translation>Geng Yin</translation>
        </message>
        <message>
            <source>辛卯</source>
            <translation>Xin Mao</translation>
        </message>
        <message>
            <source>壬辰</source>
            <translation>Ren Chen</translation>
        </message>
        <message>
            <source>癸巳</source>
            <translation>Gui Si</translation>
        </message>
        <message>
            <source>甲午</source>
            <translation>Jia Wu</translation>
        </message>
        <message>
            <source>乙未</source>
            <translation>Yi Wei</translation>
        </message>
        <message>
            <source>丙申</source>
            <translation>Bing Shen</translation>
        </message>
        <message>
            <source>丁酉</source>
            <translation>Ding You</translation>
        </message>
        <message>
            <source>戊戌</source>
            <translation>Wu Xu</translation>
        </message>
        <message>
            <source>己亥</source>
            <translation>Ji Hai</translation>
        </message>
        <message>
            <source>庚子</source>
            <translation>Geng Zi</translation>
        </message>
        <message>
            <source>辛丑</source>
            <translation>Xin Chou</translation>
        </message>
        <message>
            <source>壬寅</source>
            <translation>Ren Yin</translation>
        </message>
        <message>
            <source>癸卯</source>
            <translation>Gui Mao</translation>
        </message>
        <message>
            <source>甲辰</source>
            <translation>Jia Chen</translation>
        </message>
        <message>
            <source>乙巳</source>
            <translation>Yi Si</translation>
        </message>
        <message>
            <source>丙午</source>
            <translation>Bing Wu</translation>
        </message>
        <message>
            <source>丁未</source>
            <translation>Ding Wei</translation>
        </message>
        <message>
            <source>戊申</source>
            <translation>Wu Shen</translation>
        </message>
        <message>
            <source>己酉</source>
            <translation>Ji You</translation>
        </message>
        <message>
            <source>庚戌</source>
            <translation>Geng Xu</translation>
        </message>
        <message>
            <source>辛亥</source>
            <translation>Xin Hai</translation>
        </message>
        <message>
            <source>壬子</source>
            <translation>Ren Zi</translation>
        </message>
        <message>
            <source>癸丑</source>
            <translation>Gui Chou</translation>
        </message>
        <message>
            <source>甲寅</source>
            <translation>Jia Yin</translation>
        </message>
        <message>
            <source>乙卯</source>
            <translation>Yi Mao</translation>
        </message>
        <message>
            <source>丙辰</source>
            <translation>Bing Chen</translation>
        </message>
        <message>
            <source>丁巳</source>
            <translation>Ding Si</translation>
        </message>
        <message>
            <source>戊午</source>
            <translation>Wu Wu</translation>
        </message>
        <message>
            <source>己未</source>
            <translation>Ji Wei</translation>
        </message>
        <message>
            <source>庚申</source>
            <translation>Geng Shen</translation>
        </message>
        <message>
            <source>辛酉</source>
            <translation>Xin You</translation>
        </message>
        <message>
            <source>壬戌</source>
            <translation>Ren Xu</translation>
        </message>
        <message>
            <source>癸亥</source>
            <translation>Gui Hai</translation>
        </message>
        <message>
            <source>子時</source>
            <translation>Zi hour</translation>
        </message>
        <message>
            <source>丑時</source>
            <translation>Chou hour</translation>
        </message>
        <message>
            <source>寅時</source>
            <translation>Yin hour</translation>
        </message>
        <message>
            <source>卯時</source>
            <translation>Mao hour</translation>
        </message>
        <message>
            <source>辰時</source>
            <translation>Chen hour</translation>
        </message>
        <message>
            <source>巳時</source>
            <translation>Si hour</translation>
        </message>
        <message>
            <source>午時</source>
            <translation>Wu hour</translation>
        </message>
        <message>
            <source>未時</source>
            <translation>Wei hour</translation>
        </message>
        <message>
            <source>申時</source>
            <translation>Shen hour</translation>
        </message>
        <message>
            <source>酉時</source>
            <translation>You hour</translation>
        </message>
        <message>
            <source>戌時</source>
            <translation>Xu hour</translation>
        </message>
        <message>
            <source>亥時</source>
            <translation>Hai hour</translation>
        </message>
        <message>
            <source>陽遁</source>
            <translation>Yang Dun</translation>
        </message>
        <message>
            <source>陰遁</source>
            <translation>Yin Dun</translation>
        </message>
    </context>
    <context>
        <name>ClientReport</name>
        <message>
            <source>格局：%1</source>
            <translation>Patterns: %1</translation>
        </message>
        <message>
            <source>無</source>
            <translation>none</translation>
        </message>
        <message>
            <source>打劫與城門：%1</source>
            <translation>Robbery and gates: %1</translation>
        </message>
        <message>
            <source>宮位</source>
            <translation>Palace</translation>
        </message>
        <message>
            <source>星</source>
            <translation>Stars</translation>
        </message>
        <message>
            <source>旺衰</source>
            <translation>Timeliness</translation>
        </message>
        <message>
            <source>星組</source>
            <translation>Pairs</translation>
        </message>
        <message>
            <source>流年煞</source>
            <translation>Year's afflictions</translation>
        </message>
        <message>
            <source>化解</source>
            <translation>Remedy</translation>
        </message>
        <message>
            <source>山向</source>
            <translation>Mtn-Fac</translation>
        </message>
        <message>
            <source>向年</source>
            <translation>Fac-Year</translation>
        </message>
        <message>
            <source>山年</source>
            <translation>Mtn-Year</translation>
        </message>
        <message>
            <source>%1 %2、%3</source>
            <translation>%1 %2-%3</translation>
        </message>
        <message>
            <source>：</source>
            <translation>: </translation>
        </message>
        <message>
            <source>山%1 向%2</source>
            <translation>M%1 F%2</translation>
        </message>
        <message>
            <source>運%1 年%2</source>
            <translation>P%1 Y%2</translation>
        </message>
        <message>
            <source>山%1</source>
            <translation>M %1</translation>
        </message>
        <message>
            <source>向%1</source>
            <translation>F %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>各宮星組與化解</source>
            <translation>Star pairs and remedies by palace</translation>
        </message>
        <message>
            <source>姓名</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>出生</source>
            <translation>Born</translation>
        </message>
        <message>
            <source>命卦</source>
            <translation>Kua</translation>
        </message>
        <message>
            <source>吉方</source>
            <translation>Good directions</translation>
        </message>
        <message>
            <source>凶方</source>
            <translation>Bad directions</translation>
        </message>
        <message>
            <source>男</source>
            <translation>male</translation>
        </message>
        <message>
            <source>女</source>
            <translation>female</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>、</source>
            <translation>, </translation>
        </message>
        <message>
            <source>住戶</source>
            <translation>Occupants</translation>
        </message>
        <message>
            <source>月</source>
            <translation>Month</translation>
        </message>
        <message>
            <source>節</source>
            <translation>Term</translation>
        </message>
        <message>
            <source>月中宮</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>◀ 本月</source>
            <translation>◀ this month</translation>
        </message>
        <message>
            <source>客戶：%1</source>
            <translation>Client: %1</translation>
        </message>
        <message>
            <source>地址：%1</source>
            <translation>Address: %1</translation>
        </message>
        <message>
            <source>報告日期：%1</source>
            <translation>Report date: %1</translation>
        </message>
        <message>
            <source>解讀</source>
            <translation>Reading</translation>
        </message>
        <message>
            <source>備註</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>第%1頁（共%2頁）</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>交節時刻</source>
            <translation>Term begins</translation>
        </message>
        <message>
            <source>%1方的%2山</source>
            <translation>the %2 mountain (%1)</translation>
        </message>
        <message>
            <source>白話：房子背靠%1，面向%2；</source>
            <translation>In plain words: the house sits on %1 and faces %2; </translation>
        </message>
        <message>
            <source>向度正在%1山的中線上，</source>
            <translation>the bearing is on the centre line of %1, </translation>
        </message>
        <message>
            <source>向度比%1山的中線%2偏了%3，</source>
            <translation>the bearing lies %3 %2 of the centre line of %1, </translation>
        </message>
        <message>
            <source>順時針</source>
            <translation>clockwise</translation>
        </message>
        <message>
            <source>逆時針</source>
            <translation>anticlockwise</translation>
        </message>
        <message>
            <source>偏得不多，</source>
            <translation>too little to matter, </translation>
        </message>
        <message>
            <source>不算兼向，照一般的下卦排盤。</source>
            <translation>so it is no lean (兼) and the ordinary chart (下卦) is cast.</translation>
        </message>
        <message>
            <source>偏得較多，已靠向隔壁的%1山（術語叫「兼%1」）</source>
            <translation>far enough to lean towards the next mountain, %1 (兼%1)</translation>
        </message>
        <message>
            <source>，而且%1山屬於另一卦（出卦）</source>
            <translation>, and %1 belongs to another trigram (出卦)</translation>
        </message>
        <message>
            <source>，兩山一陰一陽（陰陽差錯）</source>
            <translation>, and the two mountains differ in polarity (陰陽差錯)</translation>
        </message>
        <message>
            <source>，兩山陰陽相同（同陰陽）</source>
            <translation>, and the two mountains share a polarity (同陰陽)</translation>
        </message>
        <message>
            <source>，所以要改用替卦排盤。</source>
            <translation>, so the replacement chart (替卦) is cast.</translation>
        </message>
        <message>
            <source>，一般仍照下卦排盤。</source>
            <translation>; as a rule the ordinary chart (下卦) is still cast.</translation>
        </message>
        <message>
            <source>這個向度貼近兩卦的交界線（大空亡），兩邊的盤都說不準，請重新量度確認。</source>
            <translation> This bearing is close to the border of two trigrams (大空亡, a major void), where neither chart is sure; measure again to confirm.</translation>
        </message>
        <message>
            <source>這個向度貼近同一卦兩山的交界線（小空亡），請重新量度確認。</source>
            <translation> This bearing is close to the border of two mountains of one trigram (小空亡, a minor void); measure again to confirm.</translation>
        </message>
        <message>
            <source>注意：以上格局是依房子本身的%1盤看的；現在已是%2，%1的當旺星%3到了%2屬「%4」氣，這些格局的吉凶已不如當運時，例如%1的旺山旺向到了%2不再代表現在大旺。</source>
            <translation>Note: the patterns above are read from the house's own %1 chart; it is now %2, in which %1's timely star %3 is %4, so the patterns no longer weigh as they did in their own period: a 旺山旺向 of %1, for one, no longer means great prosperity in %2.</translation>
        </message>
        <message>
            <source>圖的上方是%1方（北方在上）</source>
            <translation>The top of the chart is %1 (north up)</translation>
        </message>
        <message>
            <source>圖的上方是房子面向的%1方（向首在上）</source>
            <translation>The top of the chart is %1, where the house faces (facing up)</translation>
        </message>
        <message>
            <source>圖的上方是房子背靠的%1方（坐山在上）</source>
            <translation>The top of the chart is %1, where the house sits (sitting up)</translation>
        </message>
        <message>
            <source>圖的上方是%1方（南方在上，羅盤圖的慣例）</source>
            <translation>The top of the chart is %1 (south up, as luopan charts are drawn)</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>Floor plan</translation>
        </message>
        <message>
            <source>民國{roc}年的十二個月</source>
            <translation>The twelve months of {ad}</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>--%1 and --%2 are given together; %3</source>
            <translation>--%1 and --%2 are given together; %3</translation>
        </message>
        <message>
            <source>'%1' is not a time zone this system knows; give a name such as Asia/Taipei or America/New_York.</source>
            <translation>'%1' is not a time zone this system knows; give a name such as Asia/Taipei or America/New_York.</translation>
        </message>
        <message>
            <source>'%1' is not a date; %2 takes YYYY-MM-DD, with a time THH:MM or THH:MM:SS if wanted, such as 2026-12-15T10:00.</source>
            <translation>'%1' is not a date; %2 takes YYYY-MM-DD, with a time THH:MM or THH:MM:SS if wanted, such as 2026-12-15T10:00.</translation>
        </message>
        <message>
            <source>'%1' is outside the calendar's years; %2 takes a date from %3 to %4.</source>
            <translation>'%1' is outside the calendar's years; %2 takes a date from %3 to %4.</translation>
        </message>
        <message>
            <source>'%1' is not a day of the calendar; give a date that exists.</source>
            <translation>'%1' is not a day of the calendar; give a date that exists.</translation>
        </message>
        <message>
            <source>'%1' is not a time of day; give 00:00 to 23:59:59.</source>
            <translation>'%1' is not a time of day; give 00:00 to 23:59:59.</translation>
        </message>
        <message>
            <source>'%1' is outside the calendar, which runs from 1900-01-01 00:00 to 2100-12-31 23:59:59 UTC.</source>
            <translation>'%1' is outside the calendar, which runs from 1900-01-01 00:00 to 2100-12-31 23:59:59 UTC.</translation>
        </message>
        <message>
            <source>'%1' is not a bearing; %2 takes degrees clockwise from north, at least 0 and below 360, such as 187.2.</source>
            <translation>'%1' is not a bearing; %2 takes degrees clockwise from north, at least 0 and below 360, such as 187.2.</translation>
        </message>
        <message>
            <source>'%1' falls in the flying year AD %2; charts are drawn for ROC %3 to %4 (AD %5 to %6, each from its 立春).</source>
            <translation>'%1' falls in the flying year AD %2; charts are drawn for ROC %3 to %4 (AD %5 to %6, each from its 立春).</translation>
        </message>
        <message>
            <source>--birth needs --sex male or --sex female, which decides the 命卦.</source>
            <translation>--birth needs --sex male or --sex female, which decides the 命卦.</translation>
        </message>
        <message>
            <source>--sex needs --birth, the date of birth.</source>
            <translation>--sex needs --birth, the date of birth.</translation>
        </message>
        <message>
            <source>'%1' is not a sex; --sex takes male or female.</source>
            <translation>'%1' is not a sex; --sex takes male or female.</translation>
        </message>
        <message>
            <source>The facing (向) as the luopan reads it, in degrees clockwise from north, 0 to below 360: the chart of its sitting mountain, 替卦 when the bearing calls for it. Instead of --sitting.</source>
            <translation>The facing (向) as the luopan reads it, in degrees clockwise from north, 0 to below 360: the chart of its sitting mountain, 替卦 when the bearing calls for it. Instead of --sitting.</translation>
        </message>
        <message>
            <source>The same for the sitting (坐), the facing + 180°.</source>
            <translation>The same for the sitting (坐), the facing + 180°.</translation>
        </message>
        <message>
            <source>The ordinary chart (下卦) even where the bearing calls for 替卦.</source>
            <translation>The ordinary chart (下卦) even where the bearing calls for 替卦.</translation>
        </message>
        <message>
            <source>The local moment looked at, YYYY-MM-DD[THH:MM[:SS]] (a date alone is its 00:00): its flying year, which turns at 立春, and its solar month. Instead of --year.</source>
            <translation>The local moment looked at, YYYY-MM-DD[THH:MM[:SS]] (a date alone is its 00:00): its flying year, which turns at 立春, and its solar month. Instead of --year.</translation>
        </message>
        <message>
            <source>When the building was built or moved into, in the same forms: its natal period. Instead of --period.</source>
            <translation>When the building was built or moved into, in the same forms: its natal period. Instead of --period.</translation>
        </message>
        <message>
            <source>The time zone of the dates, such as Asia/Taipei. Default: the system's.</source>
            <translation>The time zone of the dates, such as Asia/Taipei. Default: the system's.</translation>
        </message>
        <message>
            <source>An occupant's birth, in the same forms: their 命卦, its group and eight directions beside each chart. With --sex.</source>
            <translation>An occupant's birth, in the same forms: their 命卦, its group and eight directions beside each chart. With --sex.</translation>
        </message>
        <message>
            <source>The occupant's sex: male or female.</source>
            <translation>The occupant's sex: male or female.</translation>
        </message>
        <message>
            <source>'%1' lacks a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</source>
            <translation>'%1' lacks a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</translation>
        </message>
        <message>
            <source>'%1' is not a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</source>
            <translation>'%1' is not a year; give a ROC year such as 113, or a range FIRST..LAST such as 100..120.</translation>
        </message>
        <message>
            <source>--year takes a ROC year (AD − 1911)</source>
            <translation>--year takes a ROC year (AD − 1911)</translation>
        </message>
        <message>
            <source>%1: AD %2 is ROC %3</source>
            <translation>%1: AD %2 is ROC %3</translation>
        </message>
        <message>
            <source>%1, %2 to %3 (AD %4 to %5); %6 is none</source>
            <translation>%1, %2 to %3 (AD %4 to %5); %6 is none</translation>
        </message>
        <message>
            <source>'%1' is not a valid range of years: the first year comes after the last (give FIRST..LAST).</source>
            <translation>'%1' is not a valid range of years: the first year comes after the last (give FIRST..LAST).</translation>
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
            <translation>Draws the flying-star chart (挨星) of a ROC year and a sitting mountain.
Without options it opens the window; with them it writes the chart as a PNG or SVG picture, a PDF with one chart per page, JSON Lines or text, and shows no window.

Examples:
  flystar --year 113 --sitting 丙 --output chart.png
  flystar --year 113 --sitting all --output 113.pdf
  flystar --year 100..120 --sitting 子 --format json
  flystar --facing-bearing 202.4 --date 2026-12-15T10:00 --tz Asia/Taipei
  flystar --solar-terms 2026 --format json
  flystar lin.flystar --output report.pdf     # a case's report
  flystar lin.flystar                         # the window, on the case</translation>
        </message>
        <message>
            <source>Shows this help.</source>
            <translation>Shows this help.</translation>
        </message>
        <message>
            <source>Shows the program's version.</source>
            <translation>Shows the program's version.</translation>
        </message>
        <message>
            <source>The ROC year (Gregorian year - %1), or a range FIRST..LAST. Default: the year now, which turns at 立春.</source>
            <translation>The ROC year (Gregorian year - %1), or a range FIRST..LAST. Default: the year now, which turns at 立春.</translation>
        </message>
        <message>
            <source>The natal period, 1 to 9, of the period, mountain and facing stars. Default: the year's.</source>
            <translation>The natal period, 1 to 9, of the period, mountain and facing stars. Default: the year's.</translation>
        </message>
        <message>
            <source>The replacement chart (替卦).</source>
            <translation>The replacement chart (替卦).</translation>
        </message>
        <message>
            <source>Which way the chart is turned: %1 (the facing or the sitting palace at the top). Default: a case's, else %2.</source>
            <translation>Which way the chart is turned: %1 (the facing or the sitting palace at the top). Default: a case's, else %2.</translation>
        </message>
        <message>
            <source>The file to write, or - for standard output (json and text only). Default: standard output.</source>
            <translation>The file to write, or - for standard output (json and text only). Default: standard output.</translation>
        </message>
        <message>
            <source>The picture's size in pixels for png, svg and pdf, each side 1 to %1. Default: 472x471.</source>
            <translation>The picture's size in pixels for png, svg and pdf, each side 1 to %1. Default: 472x471.</translation>
        </message>
        <message>
            <source>--%1 is given %2 times; give it once.</source>
            <translation>--%1 is given %2 times; give it once.</translation>
        </message>
        <message>
            <source>Usage: flystar [options]
</source>
            <translation>Usage: flystar [options]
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
            <translation>unexpected argument '%1'; see flystar --help.</translation>
        </message>
        <message>
            <source>--%1 cannot be given with a case file: the case holds the bearing or sitting, the period and 替卦.</source>
            <translation>--%1 cannot be given with a case file: the case holds the bearing or sitting, the period and 替卦.</translation>
        </message>
        <message>
            <source>'%1' is not a valid period; give 1 to 9.</source>
            <translation>'%1' is not a valid period; give 1 to 9.</translation>
        </message>
        <message>
            <source>'%1' is not an orientation; give %2.</source>
            <translation>'%1' is not an orientation; give %2.</translation>
        </message>
        <message>
            <source>'%1': the program does not write .%2 files; name the output %3, or give --format.</source>
            <translation>'%1': the program does not write .%2 files; name the output %3, or give --format.</translation>
        </message>
        <message>
            <source>report is written from a case file; give one.</source>
            <translation>report is written from a case file; give one.</translation>
        </message>
        <message>
            <source>'%1' is not a format; give %2.</source>
            <translation>'%1' is not a format; give %2.</translation>
        </message>
        <message>
            <source>'%1' is not a valid size; give WIDTHxHEIGHT in pixels, each 1 to %2.</source>
            <translation>'%1' is not a valid size; give WIDTHxHEIGHT in pixels, each 1 to %2.</translation>
        </message>
        <message>
            <source>report is not written to standard output; give --output FILE.</source>
            <translation>report is not written to standard output; give --output FILE.</translation>
        </message>
        <message>
            <source>a report is of one year; give one year.</source>
            <translation>a report is of one year; give one year.</translation>
        </message>
        <message>
            <source>%1 is not written to standard output; give --output FILE.</source>
            <translation>%1 is not written to standard output; give --output FILE.</translation>
        </message>
        <message>
            <source>%1 holds one chart, and %2 were asked for; give one year and one sitting, or use pdf for several.</source>
            <translation>%1 holds one chart, and %2 were asked for; give one year and one sitting, or use pdf for several.</translation>
        </message>
        <message>
            <source>pdf holds at most %1 charts, and %2 were asked for; give fewer years.</source>
            <translation>pdf holds at most %1 charts, and %2 were asked for; give fewer years.</translation>
        </message>
        <message>
            <source>--all-terms lists with --solar-terms; give the years.</source>
            <translation>--all-terms lists with --solar-terms; give the years.</translation>
        </message>
        <message>
            <source>A case file (.flystar), in place of --sitting, --period and --replacement: alone, the window opens on it; with --output, its report or its chart.</source>
            <translation>A case file (.flystar), in place of --sitting, --period and --replacement: alone, the window opens on it; with --output, its report or its chart.</translation>
        </message>
        <message>
            <source>no display to show the window on; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</source>
            <translation>no display to show the window on; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</translation>
        </message>
        <message>
            <source>Lists the days of a month with their 干支 and day star (日家紫白), one a line, as text or JSON Lines (--format json), instead of charts. A half starts on the 甲子 day nearest its solstice (陽遁 from 冬至, 陰遁 from 夏至); a solstice on 甲午, 30 days from both, takes the later 甲子.</source>
            <translation>Lists the days of a month with their 干支 and day star (日家紫白), one a line, as text or JSON Lines (--format json), instead of charts. A half starts on the 甲子 day nearest its solstice (陽遁 from 冬至, 陰遁 from 夏至); a solstice on 甲午, 30 days from both, takes the later 甲子.</translation>
        </message>
        <message>
            <source>--days writes %1, not %2.</source>
            <translation>--days writes %1, not %2.</translation>
        </message>
        <message>
            <source>'%1' is not a month; give --days YYYY-MM, from %2-01 to %3-12, such as 2026-12.</source>
            <translation>'%1' is not a month; give --days YYYY-MM, from %2-01 to %3-12, such as 2026-12.</translation>
        </message>
        <message>
            <source>The Gregorian year, %1 to %2, or a range FIRST..LAST, in place of --year.</source>
            <translation>The Gregorian year, %1 to %2, or a range FIRST..LAST, in place of --year.</translation>
        </message>
        <message>
            <source>'%1' is not a year of %2 to %3; give --ad-year YEAR or FIRST..LAST, such as 2026 or 2020..2030.</source>
            <translation>'%1' is not a year of %2 to %3; give --ad-year YEAR or FIRST..LAST, such as 2026 or 2020..2030.</translation>
        </message>
        <message>
            <source>The language of the messages, --help and the text: %1. Default: the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
            <translation>The language of the messages, --help and the text: %1. Default: the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
        </message>
        <message>
            <source>'%1' is not a language; give %2.</source>
            <translation>'%1' is not a language; give %2.</translation>
        </message>
        <message>
            <source>the window's display could not be opened</source>
            <translation>the window's display could not be opened</translation>
        </message>
        <message>
            <source>cannot connect to the display %1 to show the window</source>
            <translation>cannot connect to the display %1 to show the window</translation>
        </message>
        <message>
            <source>; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</source>
            <translation>; to render a chart to a file instead: flystar --year 113 --sitting 丙 --output chart.png</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <translation>cannot write to standard output: %1</translation>
        </message>
        <message>
            <source>'%1' alone opens in the window; give --output FILE to write its report.</source>
            <translation>'%1' alone opens in the window; give --output FILE to write its report.</translation>
        </message>
        <message>
            <source>Lists the 12 節 of a Gregorian year, or of a range FIRST..LAST, %1 to %2, one a line, as text or json, in UTC and in the time zone; draws no chart.</source>
            <translation>Lists the 12 節 of a Gregorian year, or of a range FIRST..LAST, %1 to %2, one a line, as text or json, in UTC and in the time zone; draws no chart.</translation>
        </message>
        <message>
            <source>With --solar-terms, all 24 terms: the 中氣 (冬至 and 夏至 among them) between the 節.</source>
            <translation>With --solar-terms, all 24 terms: the 中氣 (冬至 and 夏至 among them) between the 節.</translation>
        </message>
        <message>
            <source>--solar-terms lists the solar terms and draws no chart; leave out --%1.</source>
            <translation>--solar-terms lists the solar terms and draws no chart; leave out --%1.</translation>
        </message>
        <message>
            <source>--solar-terms writes %1.</source>
            <translation>--solar-terms writes %1.</translation>
        </message>
        <message>
            <source>'%1' is not a Gregorian year or range FIRST..LAST of them from %2 to %3; --solar-terms takes one, such as 2026.</source>
            <translation>'%1' is not a Gregorian year or range FIRST..LAST of them from %2 to %3; --solar-terms takes one, such as 2026.</translation>
        </message>
        <message>
            <source>'%1' is not a sitting mountain; give one of %2, or all. A mountain is named by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1).</source>
            <translation>'%1' is not a sitting mountain; give one of %2, or all. A mountain is named by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1).</translation>
        </message>
        <message>
            <source>%1; with a case also %2, or plan (the chart over the case's floor plan, to a .png, .svg or .pdf). Default: from the output's extension (%3; .%4 with a case: %2), else text.</source>
            <translation>%1; with a case also %2, or plan (the chart over the case's floor plan, to a .png, .svg or .pdf). Default: from the output's extension (%3; .%4 with a case: %2), else text.</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>'%1': %2</translation>
        </message>
        <message>
            <source>plan is drawn from a case file's floor plan; give one.</source>
            <translation>plan is drawn from a case file's floor plan; give one.</translation>
        </message>
        <message>
            <source>plan is not written to standard output; give --output FILE (.png, .svg or .pdf).</source>
            <translation>plan is not written to standard output; give --output FILE (.png, .svg or .pdf).</translation>
        </message>
        <message>
            <source>'%1': plan is written as .png, .svg or .pdf; name the output so.</source>
            <translation>'%1': plan is written as .png, .svg or .pdf; name the output so.</translation>
        </message>
        <message>
            <source>the case has no floor plan to draw; add one in the window's plan view.</source>
            <translation>the case has no floor plan to draw; add one in the window's plan view.</translation>
        </message>
        <message>
            <source>Where a lean (兼) starts, in degrees off the mountain's centre line: 3 or 4.5. Default: 4.5, or a case's own.</source>
            <translation>Where a lean (兼) starts, in degrees off the mountain's centre line: 3 or 4.5. Default: 4.5, or a case's own.</translation>
        </message>
        <message>
            <source>A lean within the same polarity (同陰陽) calls for 替卦 too. Default: it does not, or as a case says.</source>
            <translation>A lean within the same polarity (同陰陽) calls for 替卦 too. Default: it does not, or as a case says.</translation>
        </message>
        <message>
            <source>'%1' is not where a lean starts; --lean-from takes 3 or 4.5 (degrees off the centre line).</source>
            <translation>'%1' is not where a lean starts; --lean-from takes 3 or 4.5 (degrees off the centre line).</translation>
        </message>
        <message>
            <source>The sitting mountain, one of %1, by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1); or all, the 24 in compass order. Default: %2.</source>
            <translation>The sitting mountain, one of %1, by its character (丙), its pinyin with or without the tone mark (bing, Bing, bǐng) or its compass notation (S1); or all, the 24 in compass order. Default: %2.</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>Options:</translation>
        </message>
        <message>
            <source>Arguments:</source>
            <translation>Arguments:</translation>
        </message>
        <message>
            <source>give one.</source>
            <translation>give one.</translation>
        </message>
        <message>
            <source>the bearing gives the sitting mountain.</source>
            <translation>the bearing gives the sitting mountain.</translation>
        </message>
        <message>
            <source>the date gives the year.</source>
            <translation>the date gives the year.</translation>
        </message>
        <message>
            <source>the building's date gives the period.</source>
            <translation>the building's date gives the period.</translation>
        </message>
        <message>
            <source>JSON Lines, one chart a line</source>
            <translation>JSON Lines, one chart a line</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>DeskMenu</name>
        <message>
            <source>工具</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>兼：離中線4.5°起</source>
            <translation>Lean from 4.5°</translation>
        </message>
        <message>
            <source>兼：離中線3°起</source>
            <translation>Lean from 3°</translation>
        </message>
        <message>
            <source>同陰陽兼用替卦</source>
            <translation>Replace same-polarity leans</translation>
        </message>
        <message>
            <source>空亡兩盤…</source>
            <translation>Void charts…</translation>
        </message>
        <message>
            <source>報告抬頭…</source>
            <translation>Letterhead…</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>語言</source>
            <translation>Language</translation>
        </message>
    </context>
    <context>
        <name>LetterheadDialog</name>
        <message>
            <source>選擇…</source>
            <translation>Choose…</translation>
        </message>
        <message>
            <source>報告抬頭</source>
            <translation>Letterhead</translation>
        </message>
        <message>
            <source>張大師風水工作室</source>
            <translation>Master Zhang Feng Shui Studio</translation>
        </message>
        <message>
            <source>電話、電子郵件或地址</source>
            <translation>Phone, email or address</translation>
        </message>
        <message>
            <source>名稱</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>聯絡方式</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>標誌圖片</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>圖片 (*.png *.jpg *.jpeg *.svg)</source>
            <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
        </message>
    </context>
    <context>
        <name>MeasuredFields</name>
        <message>
            <source>量度者</source>
            <translation>Measured by</translation>
        </message>
        <message>
            <source>YYYY-MM-DD</source>
            <translation>YYYY-MM-DD</translation>
        </message>
        <message>
            <source>磁偏角°</source>
            <translation>Declination°</translation>
        </message>
    </context>
    <context>
        <name>PageChart</name>
        <message>
            <source>圖例：深藍兩數左為山星、右為向星，藍字為運星，紅字為年星，外圈十二數為月星，由左下角寅月起順時針。</source>
            <translation>Legend: of the two navy numbers the left is the mountain star, the right the facing star; blue, the period star; red, the year star; the twelve border numbers, the month stars from the Yin month (寅) at the lower left, clockwise.</translation>
        </message>
        <message>
            <source>圖例：每宮中間上排兩個粗體大字，左為山星、右為向星；下排方框內為年星（紅），中文數字為運星（藍）；外圈灰色小字為十二個月的月星，由左下角寅月起順時針。格外寫的是各宮的方位與卦名。</source>
            <translation>Legend: in each palace the two large bold numbers on top are the mountain star (left) and the facing star (right); below them, the year star in a box (red) and the period star (blue); the small grey numbers round the border are the twelve month stars, from the Yin month (寅) at the lower left, clockwise. Outside the grid: each palace's direction and trigram.</translation>
        </message>
    </context>
    <context>
        <name>PdfDocument</name>
        <message>
            <source>the PDF cannot be drawn</source>
            <translation>the PDF cannot be drawn</translation>
        </message>
    </context>
    <context>
        <name>PlanCanvas</name>
        <message>
            <source>平面圖無法解讀</source>
            <translation>The plan cannot be read</translation>
        </message>
        <message>
            <source>加入 PNG 或 JPEG 平面圖，或拖放到此</source>
            <translation>Add a PNG or JPEG floor plan, or drop one here</translation>
        </message>
    </context>
    <context>
        <name>PlanPane</name>
        <message>
            <source>加入平面圖…</source>
            <translation>Add plan…</translation>
        </message>
        <message>
            <source>八方扇形</source>
            <translation>Eight sectors</translation>
        </message>
        <message>
            <source>九宮格</source>
            <translation>Nine squares</translation>
        </message>
        <message>
            <source>分宮</source>
            <translation>Palaces</translation>
        </message>
        <message>
            <source>圖上方方位</source>
            <translation>Top of plan</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>Floor plan</translation>
        </message>
        <message>
            <source>'%1': %2</source>
            <translation>'%1': %2</translation>
        </message>
        <message>
            <source>加入平面圖</source>
            <translation>Add floor plan</translation>
        </message>
        <message>
            <source>平面圖 (*.png *.jpg *.jpeg)</source>
            <translation>Floor plans (*.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PlanPicture</name>
        <message>
            <source>the plan image is broken (it cannot be decoded)</source>
            <translation>the plan image is broken (it cannot be decoded)</translation>
        </message>
    </context>
    <context>
        <name>RecentCases</name>
        <message>
            <source>最近的案例</source>
            <translation>Recent cases</translation>
        </message>
    </context>
    <context>
        <name>ReportHead</name>
        <message>
            <source>聯絡：%1</source>
            <translation>Contact: %1</translation>
        </message>
        <message>
            <source>磁偏角 %1°（記錄，未套用於向度）</source>
            <translation>declination %1° (noted, not applied to the bearing)</translation>
        </message>
        <message>
            <source>量度：%1</source>
            <translation>Measured: %1</translation>
        </message>
        <message>
            <source>，</source>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>SafeFile</name>
        <message>
            <source>the file could not be read</source>
            <translation>the file could not be read</translation>
        </message>
        <message>
            <source>the data could not be written</source>
            <translation>the data could not be written</translation>
        </message>
        <message>
            <source>a fatal error occurred</source>
            <translation>a fatal error occurred</translation>
        </message>
        <message>
            <source>out of resources (no space left, or too many open files)</source>
            <translation>out of resources (no space left, or too many open files)</translation>
        </message>
        <message>
            <source>the file could not be opened</source>
            <translation>the file could not be opened</translation>
        </message>
        <message>
            <source>the writing was cancelled</source>
            <translation>the writing was cancelled</translation>
        </message>
        <message>
            <source>the operation timed out</source>
            <translation>the operation timed out</translation>
        </message>
        <message>
            <source>the file could not be written</source>
            <translation>the file could not be written</translation>
        </message>
        <message>
            <source>the file could not be removed</source>
            <translation>the file could not be removed</translation>
        </message>
        <message>
            <source>the new file could not take the old one's place</source>
            <translation>the new file could not take the old one's place</translation>
        </message>
        <message>
            <source>the file could not be positioned</source>
            <translation>the file could not be positioned</translation>
        </message>
        <message>
            <source>the file could not be resized</source>
            <translation>the file could not be resized</translation>
        </message>
        <message>
            <source>the file's permissions could not be set</source>
            <translation>the file's permissions could not be set</translation>
        </message>
        <message>
            <source>the file could not be copied</source>
            <translation>the file could not be copied</translation>
        </message>
        <message>
            <source>the file has no name</source>
            <translation>the file has no name</translation>
        </message>
        <message>
            <source>it is a folder</source>
            <translation>it is a folder</translation>
        </message>
        <message>
            <source>it was not opened</source>
            <translation>it was not opened</translation>
        </message>
        <message>
            <source>the content could not be made</source>
            <translation>the content could not be made</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>年份</source>
            <translation>Year</translation>
        </message>
        <message>
            <source>坐山</source>
            <translation>Sitting</translation>
        </message>
        <message>
            <source>向度</source>
            <translation>Facing</translation>
        </message>
        <message>
            <source>挨星</source>
            <translation>Flying Stars</translation>
        </message>
        <message>
            <source>飛星盤</source>
            <translation>Flying-star chart</translation>
        </message>
        <message>
            <source>請選擇年份</source>
            <translation>Choose a year</translation>
        </message>
        <message>
            <source>宮：</source>
            <translation> palace: </translation>
        </message>
        <message>
            <source>今日 %1 日星%2 %3；%4 %5 時星%6 %7</source>
            <translation>Today %1, day star %2, %3; %4 %5, hour star %6, %7</translation>
        </message>
    </context>
    <context>
        <name>ViewMenu</name>
        <message>
            <source>南方在上</source>
            <translation>South up</translation>
        </message>
        <message>
            <source>北方在上</source>
            <translation>North up</translation>
        </message>
        <message>
            <source>向首在上</source>
            <translation>Facing up</translation>
        </message>
        <message>
            <source>坐山在上</source>
            <translation>Sitting up</translation>
        </message>
        <message>
            <source>檢視</source>
            <translation>View</translation>
        </message>
        <message>
            <source>方位</source>
            <translation>Orientation</translation>
        </message>
        <message>
            <source>飛星盤</source>
            <translation>Chart</translation>
        </message>
        <message>
            <source>平面圖</source>
            <translation>Floor plan</translation>
        </message>
    </context>
    <context>
        <name>VoidCharts</name>
        <message>
            <source>向度在%1線上（%2、%3之間），兩盤並列，請重新量度。</source>
            <translation>The bearing is on a %1 line (between %2 and %3); both charts are shown; measure again.</translation>
        </message>
    </context>
    <context>
        <name>VoidChartsDialog</name>
        <message>
            <source>空亡兩盤</source>
            <translation>Void charts</translation>
        </message>
    </context>
    <context>
        <name>WindowModel</name>
        <message>
            <source>案例變更</source>
            <translation>Case change</translation>
        </message>
    </context>
    <context>
        <name>WriteFailure</name>
        <message>
            <source>cannot write a file without a name</source>
            <translation>cannot write a file without a name</translation>
        </message>
        <message>
            <source>cannot write '%1': %2</source>
            <translation>cannot write '%1': %2</translation>
        </message>
    </context>
</TS>
