-- Stored passwords are written in a salted form longer than the 32 characters of an MD5 digest.
-- Widening keeps every stored value as it is.
alter table USUARIO alter column SENHA type VARCHAR(128);
alter table USUARIO_EXPIRA alter column SENHA type VARCHAR(128);
