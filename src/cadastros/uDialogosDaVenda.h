// uDialogosDaVenda.h - the searches and the quick registration a sale's screen opens for one answer: each is made
// when missing, shown over the screen and read back; the screen's own fields are the caller's.
#pragma once
#include "core/bibliotecaForms.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmMasterCadGerais.h"
#include <string>

namespace cadastros {

// The active sellers' search of the kind over pDono: true with the chosen one's code and name, trimmed.
bool PesquisaDeVendedoresAtivos_Escolher(TForm* pDono, shell::TVend01TipoVend pTipo, std::string& pCodigo,
                                         std::string& pNome);

// How a screen opens the customers' search; the default is the kept dialog over pDono's shade, without its
// active-only box.
struct TPesquisaDeClientesOpcoes {
    core::TModalComo Como = core::TModalComo::SobreChamadorSombra;
    bool OcultarSoAtivos = true;    // false: the box as the dialog has it
    bool SoCartFidelidade = false;  // only loyalty card holders
    bool Propria = false;           // a dialog of its own, gone on return, instead of the kept one
};

// The chosen customer: code and name as stored, the phones as the list shows them.
struct TPesquisaDeClientesEscolha {
    std::string Codigo, Nome, Telefone, Telefone2, Telefone3;
};

// The customers' search over pDono by name, its key as it was again on every way out: true with the chosen
// customer.
bool PesquisaDeClientes_Escolher(TForm* pDono, const TPesquisaDeClientesOpcoes& pOpcoes,
                                 TPesquisaDeClientesEscolha& pEscolha);
// The same with the default options: the chosen customer's code and name.
bool PesquisaDeClientes_Escolher(TForm* pDono, std::string& pCodigo, std::string& pNome);

// The quick registration over pDono of the customer pArgumento of the field pCampo, pMensagem on top and no CPF
// lookup on the web; released on every way out. True when confirmed, with the customer's code and name and
// whether it was registered now (pNovo: its first purchase).
bool CadCliente_ResumidoConsultar(TForm* pDono, const std::string& pMensagem, const std::string& pCampo,
                                  const std::string& pArgumento, std::string& pCodigo, std::string& pNome,
                                  bool& pNovo);

} // namespace cadastros
