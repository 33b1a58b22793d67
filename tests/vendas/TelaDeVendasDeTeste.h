// TelaDeVendasDeTeste.h - the sales screen shown over a copy of a fresh database, with the order data module, the
// closing hooks answered and the cashier's keys typed into the product field.
#pragma once
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/SupervisorDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Closes the screen as the program's end closes it: nothing asked, the open sale and the orders grouped in it left
// as they are (the test is done with them).
inline void TelaDeVendas_FecharNoFim(TForm& pForm)
{
    Application->PedirFim();
    pForm.Close();
    Application->PedirFim(false);
}

class TelaDeVendasDeTeste : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vLoja01_UF.at(1) = "SP";
        shell::vCfg_EAN13 = true;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        shell::vNomeUsr = "ANA";
        shell::vUsrGerente = "N";
        // Pre-sale takes no operator for each sale unless a test says so (the stores' default asks for one).
        shell::vLojaPar_frmEncomendasVendaInformaOperador.fill(false);
        std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
        vendas::VendasFechamento().Criar = [](bool) { return true; };
        dmPedido.reset(NovoForm<shell::TDmPedido>(nullptr));
        shell::DmPedido = dmPedido.get();
        form.reset(NovoForm<vendas::TfrmVendas>(nullptr));
        vendas::frmVendas = form.get();
    }
    void TearDown() override
    {
        if (form && form->Visible())
            TelaDeVendas_FecharNoFim(*form);
        form.reset();
        shell::DmPedido = nullptr;
        dmPedido.reset();
        std::filesystem::remove(CaminhoReal(vendas::VendaAberta_Arquivo()));
        ComOsMestres::TearDown();
    }

    void Escrever(std::initializer_list<const char*> sqls)
    {
        for (const char* sql : sqls)
            mestre->Escrever(sql);
    }
    // The cashier types the text into the product field and presses Enter.
    void Digitar(const std::string& texto, bool enter = true)
    {
        form->edProduto->Digitar(texto);
        if (enter)
            form->edProduto->PressionarTecla(VK_RETURN, {}, u'\r');
    }
    void Tecla(Word tecla) { form->edProduto->PressionarTecla(tecla); }
    // A supervisor (code 10, password "123") holding the module's right.
    void Supervisor(const char* modulo)
    {
        mestre->Escrever("update or insert into USUARIO (CODIGO, NOME, SENHA, STATUS) values (10, 'GERSON', '123', 'A') "
                         "matching (CODIGO)");
        mestre->Escrever(std::string("insert into MODULO (USUARIO, MODULO, ENTRAR) values (10, '") + modulo + "', 'S')");
    }
    std::vector<std::string> Coluna(int coluna)
    {
        std::vector<std::string> r;
        for (int i = 0; i < form->Cupom.Count(); ++i)
            r.push_back(form->Cupom.Texto(i, coluna));
        return r;
    }

    ModalTeste::Escopo modal;
    std::unique_ptr<shell::TDmPedido> dmPedido;
    std::unique_ptr<vendas::TfrmVendas> form;
    TPedidoDeSupervisor supervisor;
};
