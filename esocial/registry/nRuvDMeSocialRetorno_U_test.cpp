#include "nRuvDMeSocialRetorno_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
namespace {

class RetornosESocialTeste : public teste::TnTesteModulo {
 protected:
  TnDMClientDataSet& Modulo(std::string_view classe) {
    SelecionarDemo();
    return Abrir<TnDMClientDataSet>(classe);
  }
  // The module's field names in order, ", "-joined.
  static std::string Campos(const TnDMClientDataSet& dm) {
    std::string s;
    for (int i = 0; i < dm.nClientDataSet().FieldCount(); ++i)
      s += (i ? ", " : "") + dm.nClientDataSet().Fields(i).Nome();
    return s;
  }
  // One column of the module's rows in its order, ";"-ended.
  static std::string Coluna(TnDMClientDataSet& dm, const char* campo) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName(campo).ComoString() + ";";
    return s;
  }
};

// What the host and the other subsystems know of some modules: the action
// and the kind the class answers.
struct CasoAcao {
  const char* classe;
  const char* categoria;
  const char* caption;
  int ordem, imagem, tipo;
};

const CasoAcao kAcoes[] = {
    {"TnRuvDMESOCIALEVENTORETORNO", "00 Interno", "eSocial Evento retorno", 1, 1, 1},
    {"TnRuvDMESOCIALEVENTORETORNO5001", "00 Interno", "eSocial Evento Retorno 5001", 1, 1, 1},
    {"TnRuvDMESOCIALRET5001INFOBASECS", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - InfoBaseCS", 1, 1, 1},
    {"TnRuvDMeSocialRet5001InfoPerRef", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - InfoPerRef", 9, -1, 1},
    {"TnRuvDMeSocialRet5001IdeADC", "10 Configurações\\20 eSocial\\10 Retornos", "Cadastro - Retornos S-5001 - IdeADC",
     13, -1, 1},
    {"TnRuvDCESocialRet5001IdeEstab", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - IdeEstab", 13, -1, 2},
    {"TnRuvDCESocialRet5001BasePisPasep", "10 Configurações\\20 eSocial\\10 Retornos",
     "Cadastro - Retornos S-5001 - BasePisPasep", 13, -1, 2},
};

class RetornosESocialFatosTeste : public RetornosESocialTeste {};

TEST_P(RetornosESocialFatosTeste, CadaModuloTemAcaoSoNaFolhaSemMenuNemDireito) {
  TnActionList folha, semFolha;
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    const std::string nome(m.nome);
    SCOPED_TRACE(nome);
    const TnMetaClasse* meta = nFindClass(nome);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Nome(), nome);
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = folha.FindAction("act" + nome);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClasseDM(), nome);
    EXPECT_FALSE(a->CriarMenu());
    EXPECT_FALSE(a->ControlaDireito());
    // The counterpart a form names exists, and names this one back.
    if (!m.par.empty()) {
      const TnModuloRetornoESocial* par = ModuloRetornoDaClasse("T" + std::string(m.par));
      ASSERT_NE(par, nullptr);
      EXPECT_EQ("T" + std::string(par->par), nome);
    }
  }
  EXPECT_EQ(semFolha.Count(), 0u);
  for (const CasoAcao& c : kAcoes) {
    SCOPED_TRACE(c.classe);
    const TnAction* a = folha.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ImageIndex(), c.imagem);
    EXPECT_EQ(nFindClass(c.classe)->PegarTipoObjeto(), c.tipo);
  }
  // The S-5001 header's form names a twin no class provides.
  EXPECT_EQ(nFindClass("TnRuvDCeSocialEventoRetorno5001"), nullptr);
}

// Every column a module's statement and order name is a column of its table.
TEST_P(RetornosESocialFatosTeste, ColunasDasDescricoesExistemNasTabelas) {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    SCOPED_TRACE(std::string(m.nome));
    const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(m.tabela));
    ASSERT_NE(t, nullptr);
    for (std::string_view lista : {m.colunas, m.ordem})
      for (const std::string& c : SepararLista(lista, ',')) EXPECT_NE(t->Coluna(c), nullptr) << c;
    for (const std::string& c : SepararLista(m.chave)) EXPECT_NE(t->Coluna(c), nullptr) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, RetornosESocialFatosTeste, ::testing::Values(teste::kFirebird),
                         teste::NomeDoMotor);

// Every module opens with its columns in the statement's order and its declared key.
TEST_P(RetornosESocialTeste, CadaModuloAbreComSuasColunasEChave) {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial()) {
    SCOPED_TRACE(std::string(m.nome));
    TnDMClientDataSet& dm = Modulo(m.nome);
    EXPECT_EQ(Campos(dm), m.colunas);
    if (!m.chave.empty()) {
      EXPECT_EQ(dm.ChavePrimaria(), m.chave);
    }
    EXPECT_EQ(dm.PegarTipoObjeto(), m.fatos.tipoObjeto);
  }
}

TEST_P(RetornosESocialTeste, ParentesObrigatoriosSaoRecusadosQuandoFaltam) {
  const struct {
    const char* classe;
    const char* falta;
  } casos[] = {{"TnRuvDMESOCIALRET5001INFOBASECS", "SEQESTABLOT"},
               {"TnRuvDMESOCIALRET5001INFOBASECS", "SEQCATEGINCID"},
               {"TnRuvDMESOCIALRET5001CALCTERC", "SEQESTABLOT"},
               {"TnRuvDMESOCIALRET5001CALCTERC", "SEQCATEGINCID"},
               {"TnRuvDMESOCIALRET5001INFOCATEGINCID", "SEQESTABLOT"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.falta);
    TnDMClientDataSet& dm = Modulo(c.classe);
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "7"}, {"EVENTO", "S-1200"},
                        {"SEQEVENTO", "1"}};
    for (const char* pai : {"SEQESTABLOT", "SEQCATEGINCID"})
      if (std::string(pai) != c.falta && dm.nClientDataSet().FindField(pai)) campos.push_back({pai, "1"});
    const std::string erro = Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
    EXPECT_EQ(erro.substr(0, erro.find(':')), c.falta) << erro;
  }
}

TEST_P(RetornosESocialTeste, RemuneracaoSucessivaPropoeSimERecusaOutroValor) {
  Esvaziar({"ESOCIALRET5001IDEADC"});
  TnDMClientDataSet& dm = Modulo("TnRuvDMeSocialRet5001IdeADC");
  const TnParesCampo base{{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "7"}, {"EVENTO", "S-1200"},
                          {"SEQEVENTO", "1"}, {"DTACCONV", "10/03/2025"}};
  TnParesCampo invalido = base;
  invalido.push_back({"REMUNSUC", "5"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, invalido); }), "REMUNSUC: Valor lógico inválido!");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, base);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT REMUNSUC, DTACCONV FROM ESOCIALRET5001IDEADC"), "1,10/03/2025;");
}

// An ordered module lists its rows in its order; a twin lists the same rows
// as its editing module; a row whose parent does not exist is listed too.
TEST_P(RetornosESocialTeste, ModulosOrdenadosEGemeosListamAsMesmasLinhas) {
  Esvaziar({"ESOCIALRET5001IDEESTAB", "ESOCIALRET5001INFOINTERM"});
  for (int seq : {3, 1, 2}) {
    Semear("ESOCIALRET5001IDEESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 9000000000123LL},
                                      {"EVENTO", "S-1200"}, {"SEQIDEESTAB", seq}});
    Semear("ESOCIALRET5001INFOINTERM", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 7}, {"EVENTO", "S-1200"},
                                        {"SEQEVENTO", seq}, {"DIA", seq + 10}});
  }
  EXPECT_EQ(Coluna(Modulo("TnRuvDMeSocialRet5001InfoInterm"), "DIA"), "11;12;13;");
  EXPECT_EQ(Coluna(Modulo("TnRuvDMESocialRet5001IdeEstab"), "SEQIDEESTAB"), "1;2;3;");
  TnDMClientDataSet& twin = Modulo("TnRuvDCESocialRet5001IdeEstab");
  EXPECT_EQ(Coluna(twin, "SEQIDEESTAB"), "1;2;3;");
  EXPECT_EQ(Coluna(twin, "CODIGOESOCIALTRANSACAO"), "9000000000123;9000000000123;9000000000123;");
  EXPECT_FALSE(twin.ActionHabilitada(TnDataSetAction::Insert));
}

TAVIREL_NOS_DOIS_MOTORES(RetornosESocialTeste);

}  // namespace
}  // namespace corvane
