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
</TS>
