// RelatoriosDeTeste.h - the station, company and store values the report and text-printing routines read, set
// for a test and put back at the end.
#pragma once
#include "apoio/GravadorMensagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFile>
#include <string>

// Fixture that gives report tests a fixed station, company and printer port, then restores the
// shared estado objects. Those objects outlive the test, so a value left in them would reach
// whichever test runs next.
class RelatoriosDeTeste : public AmbienteWindows {
protected:
    void SetUp() override
    {
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")));
        estado::estacao.vCfg_LOJA = "02";
        estado::estacao.vCfg_Porta_ImpressoraLocal = "LPT1";
        estado::empresa.vEmpresa = "Comercial Teste Ltda";
        estado::parametros.vPar_NomeFantasia = "";
    }
    void TearDown() override
    {
        // The profile is emptied, not restored, because no copy of it is taken; the same holds for
        // the store entries below.
        estado::empresa.vEmpresaIni.clear();
        QR_ImpressaoDesviar("");
        estado::estacao.vCfg_LOJA = loja;
        estado::estacao.vCfg_Porta_ImpressoraLocal = porta;
        estado::empresa.vEmpresa = empresa;
        estado::parametros.vPar_NomeFantasia = fantasia;
        estado::TLojaParametros& l = estado::loja;
        // Entry 2 of these arrays is cleared; a test that fills another entry has to clean it
        // itself.
        for (auto* a : {&l.vLoja01_DESCLOJA, &l.vLoja01_TELEFONE, &l.vLoja01_ENDERECO, &l.vLoja01_NUMERO,
                        &l.vLoja01_BAIRRO, &l.vLoja01_CEP, &l.vLoja01_CIDADE, &l.vLoja01_UF})
            (*a)[2].clear();
    }
    void Perfil(const std::string& p) { estado::empresa.vEmpresaIni = p; }
    static std::string Ler(const std::string& arquivo)
    {
        // The marker keeps a file that cannot be opened apart from an empty one.
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
    }

    GravadorMensagens mensagens;
    ModalTeste::Escopo modal;
    // These copies are taken while the fixture is constructed, before SetUp overwrites the same
    // values.
    const std::string loja = estado::estacao.vCfg_LOJA, porta = estado::estacao.vCfg_Porta_ImpressoraLocal,
                      empresa = estado::empresa.vEmpresa, fantasia = estado::parametros.vPar_NomeFantasia;
};
