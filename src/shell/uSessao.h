// uSessao.h - the session's names in the services: who is logged in, the business day, the program running
// (the values live in estado::sessao).
#pragma once
#include "estado/Sessao.h"

namespace shell {

inline int& vCodUsr = estado::sessao.vCodUsr;
inline std::string& vNomeUsr = estado::sessao.vNomeUsr;
inline std::string& vUsrGerente = estado::sessao.vUsrGerente;
inline TDateTime& vDataHoje = estado::sessao.vDataHoje;
inline TDateTime& vDataServidor = estado::sessao.vDataServidor;
inline int& vIdMacLogin = estado::sessao.vIdMacLogin;

inline std::string& vModoPrograma = estado::sessao.vModoPrograma;
inline std::string& vVersao = estado::sessao.vVersao;
inline std::string& vPesquisa_TipoTela = estado::sessao.vPesquisa_TipoTela;
inline std::string& vTipoTelaAtual = estado::sessao.vTipoTelaAtual;
inline std::string& vCond01_PercDescontoMax = estado::sessao.vCond01_PercDescontoMax;

} // namespace shell
