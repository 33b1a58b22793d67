// Sessao.h - who is logged in and on which business day, and which program is running.
// Filled by the start-up and the login; read by every subsystem.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <cstdint>
#include <string>

namespace estado {

struct TSessao {
    int vCodUsr = 0;  // USUARIO.CODIGO of the logged-in user; 0 before the login
    std::string vNomeUsr;  // USUARIO.NOME, trimmed
    std::string vUsrGerente;  // USUARIO.GERENTE
    TDateTime vDataHoje = 0;  // business date chosen at login; 0 while none is set
    TDateTime vDataServidor = 0;  // the server's date read at start-up
    int vIdMacLogin = -1;  // login registration id carried by audit rows; -1 until registered
    std::string vModoPrograma = "7Kd";  // program code: "7Kd" for Caldrivo
    std::string vVersao;  // version text of the executable
    // USUARIO.CODIGO of the operator who logged in through the main form; 0 while there is none.
    std::uint32_t V_OPERADOR = 0;
    // The database has the picture table CAD_FOTO (checked at start-up).
    bool vDbTemCad_Foto = false;
    // Screen kind of the searches: set by the sales and orders screens when shown ("VendaFrenteCaixa",
    // "Encomenda", "LocacaoReserva" ...); the order searches list the order kinds of it.
    std::string vPesquisa_TipoTela;
    // Screen kind of the screen that started the sale under way: "Venda" from the sales screen, the orders
    // screens' own kind ("Orcamento" is the one the closing asks about).
    std::string vTipoTelaAtual;
    // The chosen payment condition's maximum discount percentage (its PRIMEIRA as text): written by the
    // installments screen's condition, read by the closing screens' discount checks.
    std::string vCond01_PercDescontoMax;
};
extern TSessao sessao;

} // namespace estado
