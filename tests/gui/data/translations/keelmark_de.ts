<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TranslationsTest</name>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>Federation</source>
        <translation>Föderation</translation>
    </message>
</context>
<context>
    <name>ShipPage</name>
    <message>
        <source>Forward Hull</source>
        <translation>Vorderer Rumpf</translation>
    </message>
</context>
<context>
    <name>keelmark::gui::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
</context>
</TS>
