-- Ids of the store accounts (LOJA01_CC.ID) drawn from a generator, so that stations starting together
-- never draw the same one. Rows written before it keep their ids: the writer moves it past them.
create sequence GEN_LOJA01_CC;
