#include "nRuvDMNisInternet_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMNisInternet_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

class NisInternetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    chave_ = (std::filesystem::temp_directory_path() /
              ("tavirel_nis_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon())))
                 .string();
    std::filesystem::remove(chave_);
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"NISINTERNETEMPRESA", "NISINTERNET"});
    SelecionarDemo();
  }
  void TearDown() override {
    fw::teste::TnTesteModulo::TearDown();
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    std::filesystem::remove(chave_);
  }
  std::string Incluir(const char* nis, const char* senha = "ab12cd34") {
    auto& dm = Abrir("TnRuvDMNisInternet");
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGONISINTERNET", "7"}, {"PISFUNC", nis},
                           {"NOMEPESSOA", "Responsável"}, {"SENHA", senha}});
    });
  }
  std::string Guardada() { return Linhas("SELECT SENHA FROM NISINTERNET WHERE CODIGONISINTERNET = 7"); }
  std::string chave_;
};

struct CasoNis {
  const char* digitado;
  const char* erro;
  const char* gravado;
};

TEST_P(NisInternetTeste, NisNaMascaraEConferido) {
  const CasoNis casos[] = {
      {"12054786585", "Número do PIS inválido!", ""},
      {"12054786588", "", "120.54786.58.8;"},
      {"120.54786.58-8", "", "120.54786.58.8;"},
  };
  for (const CasoNis& c : casos) {
    SCOPED_TRACE(c.digitado);
    Esvaziar({"NISINTERNET"});
    const std::string erro = Incluir(c.digitado);
    if (*c.erro) {
      EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    } else {
      EXPECT_EQ(erro, "");
    }
    EXPECT_EQ(Linhas("SELECT PISFUNC FROM NISINTERNET WHERE CODIGONISINTERNET = 7"), c.gravado);
  }
}

TEST_P(NisInternetTeste, SenhaCifradaENuncaMostrada) {
  ASSERT_EQ(Incluir("12054786588"), "");
  const std::string guardada = Guardada();
  EXPECT_TRUE(TnCofreLocal::EhCifrado(guardada.substr(0, guardada.size() - 1))) << guardada;
  EXPECT_EQ(guardada.find("ab12cd34"), std::string::npos);
  EXPECT_EQ(SenhaNisInternet(Contexto().Conexao(), 1, 7), "ab12cd34");
  // The screen that saved it, a new one and the lookup show the mask only.
  for (const char* classe : {"TnRuvDMNisInternet", "TnRuvDCNisInternet"}) {
    SCOPED_TRACE(classe);
    TnClientDataSet& ds = Abrir(classe).nClientDataSet();
    ds.Refresh();
    ASSERT_TRUE(ds.Locate("CODIGONISINTERNET", {TnValor(std::int32_t{7})}));
    EXPECT_EQ(ds.FieldByName("SENHA").ComoString(), kMascaraSenhaNis);
  }
  // Another field changed: the password stays; a new password replaces it.
  auto& dm = Abrir("TnRuvDMNisInternet");
  const TnParesCampo chave = {{"CODIGOEMPRESA", "1"}, {"CODIGONISINTERNET", "7"}};
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, chave, {{"NOMEPESSOA", "Outra"}}); }), "");
  EXPECT_EQ(SenhaNisInternet(Contexto().Conexao(), 1, 7), "ab12cd34");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, chave, {{"SENHA", "zz99yy88"}}); }), "");
  EXPECT_EQ(SenhaNisInternet(Contexto().Conexao(), 1, 7), "zz99yy88");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SENHA").ComoString(), kMascaraSenhaNis);
}

TEST_P(NisInternetTeste, SenhaEmClaroCifradaAoGravarDeNovo) {
  Semear("NISINTERNET", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})}, {"CODIGONISINTERNET", TnValor(std::int32_t{7})},
                         {"PISFUNC", TnValor("120.54786.58.8")}, {"NOMEPESSOA", TnValor("Antigo")},
                         {"SENHA", TnValor("velha123")}});
  EXPECT_EQ(SenhaNisInternet(Contexto().Conexao(), 1, 7), "velha123");
  auto& dm = Abrir("TnRuvDMNisInternet");
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGONISINTERNET", "7"}}, {{"NOMEPESSOA", "Novo"}});
            }),
            "");
  EXPECT_EQ(Guardada().find("velha123"), std::string::npos);
  EXPECT_EQ(SenhaNisInternet(Contexto().Conexao(), 1, 7), "velha123");
  EXPECT_EQ(Linhas("SELECT NOMEPESSOA FROM NISINTERNET WHERE CODIGONISINTERNET = 7"), "Novo;");
}

TEST_P(NisInternetTeste, EmpresasDoResponsavelPeloDetalhe) {
  ASSERT_EQ(Incluir("12054786588"), "");
  auto& dm = Abrir("TnRuvDMNisInternet");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGONISINTERNET", {TnValor(std::int32_t{7})}));
  auto& detalhe = dm.CriarDetalhe("TnRuvDMNisInternetEmpresa");
  EXPECT_EQ(Erro(detalhe, [&] { IncluirRegistro(detalhe, {{"CODIGOEMPRESANIS", "2"}}); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESANIS, CODIGONISINTERNET, CODIGOEMPRESA FROM NISINTERNETEMPRESA"), "2,7,1;");
}

TEST_P(NisInternetTeste, Acoes) {
  TnActionList lista, semFolha;
  ConferirAcoes({{"TnRuvDMNisInternet", "10 Configurações\\85 NIS", "Responsável NIS Internet", 5, true, ""},
                 {"TnRuvDCNisInternet", "01 Cadastros\\00 Consultas\\10 Configurações\\85 NIS", "Nis Internet", 10,
                  false, ""},
                 {"TnRuvDMNisInternetEmpresa", "10 Configurações", "Empresas Nis Internet", 60, true,
                  "actTnRuvDMNisInternet"}},
                lista, semFolha);
}

// The responsibles hold a credential: a user without the registry's right
// neither opens nor changes them, the detail of the companies borrows that
// right, and only the masked lookup is open to anyone.
TEST_P(NisInternetTeste, ResponsaveisPedemODireitoDoCadastro) {
  TnActionList lista;
  for (const char* classe : {"TnRuvDMNisInternet", "TnRuvDMNisInternetEmpresa", "TnRuvDCNisInternet"})
    nFindClass(classe)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* registro = lista.FindAction("actTnRuvDMNisInternet");
  const TnAction* empresas = lista.FindAction("actTnRuvDMNisInternetEmpresa");
  const TnAction* consulta = lista.FindAction("actTnRuvDCNisInternet");
  ASSERT_TRUE(registro && empresas && consulta);
  EXPECT_TRUE(registro->ControlaDireito());
  EXPECT_TRUE(empresas->ControlaDireito());
  EXPECT_EQ(empresas->HashDireito(), registro->HashDireito());
  EXPECT_FALSE(consulta->ControlaDireito());
  // Who holds the right may open and change them; nobody else.
  bool concedido = false;
  VerificadorDireitos(Contexto()).podeExecutar = [&](const TnAction& a) {
    return !a.ControlaDireito() || (concedido && a.HashDireito() == registro->HashDireito());
  };
  for (bool com : {false, true}) {
    concedido = com;
    EXPECT_EQ(PodeExecutar(*registro), com);
    EXPECT_EQ(PodeExecutar(*empresas), com);
    EXPECT_TRUE(PodeExecutar(*consulta));
  }
  VerificadorDireitos(Contexto()) = {};
}

TAVIREL_NOS_DOIS_MOTORES(NisInternetTeste);

}  // namespace
}  // namespace nRuvDMNisInternet_U_test
}  // namespace corvane
