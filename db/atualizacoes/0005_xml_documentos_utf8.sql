-- The XML of the fiscal documents is kept in UTF8, byte for byte as it was signed: the default WIN1252 lacks
-- characters a signed XML may carry, and an altered XML no longer matches its signature. The engine cannot
-- change the type of a blob column, so each one is copied into a new UTF8 column (the stored texts converted),
-- replaced by it under its own name and put back in its place.
alter table NOTA01 add XML_UTF8 BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
alter table NOTA01 add XMLDEST_UTF8 BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
alter table NOTA01_HIST add XML_UTF8 BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
alter table NOTA01_HIST add XMLDEST_UTF8 BLOB SUB_TYPE TEXT CHARACTER SET UTF8;

update NOTA01 set XML_UTF8 = XML, XMLDEST_UTF8 = XMLDEST;
update NOTA01_HIST set XML_UTF8 = XML, XMLDEST_UTF8 = XMLDEST;

alter table NOTA01 drop XML;
alter table NOTA01 drop XMLDEST;
alter table NOTA01 alter column XML_UTF8 to XML;
alter table NOTA01 alter column XMLDEST_UTF8 to XMLDEST;
alter table NOTA01 alter column XML position 16;
alter table NOTA01 alter column XMLDEST position 17;

alter table NOTA01_HIST drop XML;
alter table NOTA01_HIST drop XMLDEST;
alter table NOTA01_HIST alter column XML_UTF8 to XML;
alter table NOTA01_HIST alter column XMLDEST_UTF8 to XMLDEST;
alter table NOTA01_HIST alter column XML position 13;
alter table NOTA01_HIST alter column XMLDEST position 14;
