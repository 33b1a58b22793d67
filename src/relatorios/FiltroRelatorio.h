// FiltroRelatorio.h - the filters a report screen hands its report forms: the codes ticked in the pickers, by the
// kind of column they restrict. Each report binds them on its own qualified column, so no picker text is ever
// spliced into a statement. Nothing ticked means every row.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace relatorios {

struct TFiltroRelatorio {
    std::vector<std::string> Lojas;     // LOJA01.CODLOJA
    std::vector<int> GruposLoja;        // LOJA01.COD_GRUPOLOJA; only when no store is ticked
    std::string Operador;               // USUARIO.CODIGO; empty: every operator
    std::vector<std::string> TiposDoc;  // TIPO_DOC.CODIGO
};

// " and (<pColuna> = :<pPrefixo>0)" for one code, " and (<pColuna> in (:<pPrefixo>0, …))" for more, the codes
// going into pParametros; empty without codes.
std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo, const std::vector<TValor>& pCodigos,
                     core::TSqlParametros& pParametros);
std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo,
                     const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros);
std::string Filtro_E(const std::string& pColuna, const std::string& pPrefixo, const std::vector<int>& pCodigos,
                     core::TSqlParametros& pParametros);

// The store filter on the report's own columns: the ticked stores on pColunaLoja, else the ticked store groups on
// pColunaGrupo (empty pColunaGrupo: the groups are not applied).
std::string Filtro_Lojas(const TFiltroRelatorio& pFiltro, const std::string& pColunaLoja,
                         const std::string& pColunaGrupo, core::TSqlParametros& pParametros);

// ":<pNome>", the day (without its time) going into pParametros as a date.
std::string Filtro_Dia(const std::string& pNome, TDateTime pDia, core::TSqlParametros& pParametros);

// What a user whose GERENTE flag is not "S" may see of the orders of pAlias: only those with a fiscal document
// (" and (exists(select n.Pedido from nota01 n where (n.Pedido=<pAlias>.Pedido) ) )"); empty for a manager.
std::string Filtro_SoComNota(const std::string& pAlias);

} // namespace relatorios
