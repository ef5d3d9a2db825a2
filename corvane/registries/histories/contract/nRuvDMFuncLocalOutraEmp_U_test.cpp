#include "nRuvDMFuncLocalOutraEmp_U.h"
#include "nFilialTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncLocal_U.h"
#include "nRuvDMFuncOutraEmp_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncLocalOutraEmp_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

// The demo's workers: Ana (contract 1) placed in the head office (1) on
// 01/02/2024; Bruno (2) on 03/06/2024, serving taker 10 from that day; Carla
// (3) on 17/03/2025. Establishment 2 is a branch added here.
class RuvDMFuncLocalOutraEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"TRANSFFUNCSAIDA"});
    fw::teste::IncluirFilialDemo(Conexao());
    Rateio(true);
  }
  void Rateio(bool utiliza, bool sincroniza = false) {
    Contexto().SetarValorExternalVar("gUtilRateio", utiliza ? "1" : "0");
    Contexto().SetarValorExternalVar("gUtilSincHist", sincroniza ? "1" : "0");
  }
  TnRuvDMFuncLocalOutraEmp& Tela() { return Abrir<TnRuvDMFuncLocalOutraEmp>("TnRuvDMFuncLocalOutraEmp"); }
  // Ana's branch transfer to establishment 2 on 01/03/2025, with the
  // allocation to taker 10 starting that day and its exit row.
  void TransferirAna() {
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", fw::teste::Data("01/03/2025")},
                         {"CODIGOESTAB", 2}, {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", 1},
                         {"DATAHORACADAST", TnDataHora::Agora()}, {"TIPOADMRAIS", 4}, {"TIPOADMCAGED", "70"},
                         {"TIPOTRANSF", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()}});
    AlocarAna("01/03/2025", "31/12/2100");
    Semear("TRANSFFUNCSAIDA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", fw::teste::Data("01/03/2025")},
                               {"CODIGOESTAB", 1}, {"TIPOAFASTSEFIP", "N1"}});
  }
  void AlocarAna(const char* inicio, const char* fim) {
    Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data(inicio)},
                            {"DATAFINAL", fw::teste::Data(fim)}, {"CODIGOOUTEMP", 10}, {"CODIGOMOTIVO", 1},
                            {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()}});
  }
  // The screen's rows of a contract, "date:establishment/taker;".
  static std::string Partes(TnRuvDMFuncLocalOutraEmp& dm, int contrato) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() != contrato) continue;
      s += ds.FieldByName("DATATRANSF").Text() + ":" + ds.FieldByName("CODIGOESTAB").Text() + "/" +
           ds.FieldByName("CODIGOOUTEMP").Text() + ";";
    }
    return s;
  }
  static TnParesCampo Chave(const char* contrato, const char* data) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", contrato}, {"DATATRANSF", data}};
  }
  std::string Incluir(const TnParesCampo& campos) {
    auto& dm = Tela();
    return Erro([&] { IncluirRegistro(dm, campos); });
  }
  std::string Excluir(const char* contrato, const char* data) {
    auto& dm = Tela();
    return Erro([&] { ExcluirRegistroPerguntando(dm, Chave(contrato, data), kCaptionLocaisTomadores); });
  }
};

TEST_P(RuvDMFuncLocalOutraEmpTeste, SemTomadoresSoLocais) {
  Rateio(false);
  auto& dm = Tela();
  EXPECT_EQ(Partes(dm, 2), "03/06/2024:1/;");
  for (const char* campo : {"DATAFINAL", "CODIGOOUTEMP", "CODIGOMOTIVOOUTRAEMP", "CODIGOCENTROCUSTO"})
    EXPECT_FALSE(dm.EstadoCampo(campo).visible) << campo;
}

// A taker row dated on a day without a workplace row is a row of its own.
TEST_P(RuvDMFuncLocalOutraEmpTeste, TomadorSemLocalNaMesmaData) {
  AlocarAna("10/01/2025", "31/12/2100");
  auto& dm = Tela();
  EXPECT_EQ(Partes(dm, 1), "01/02/2024:1/;10/01/2025:/10;");
  EXPECT_EQ(Partes(dm, 2), "03/06/2024:1/10;");
  EXPECT_TRUE(dm.EstadoCampo("DATAFINAL").visible);
}

// A branch transfer typed with its allocation: both histories and exactly
// one exit row, from the establishment in force the day before.
TEST_P(RuvDMFuncLocalOutraEmpTeste, TransferenciaDeFilialGravaAsDuasPartesEASaida) {
  InstalarCamadaESocialReal(Contexto());
  Semear("TRANSFFUNCSAIDA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATATRANSF", fw::teste::Data("01/04/2025")},
                             {"CODIGOESTAB", 2}, {"TIPOAFASTSEFIP", "N2"}});
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                     {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}, {"CODIGOOUTEMP", "10"},
                     {"CODIGOMOTIVOOUTRAEMP", "1"}}),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, TIPOTRANSF, TIPOADMCAGED, TIPOAFASTSEFIP FROM FUNCLOCAL "
                   "WHERE CODIGOFUNCCONTR = 1 AND DATATRANSF = '2025-04-01'"),
            "2,1,70,N3;");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, DATAFINAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "10,31/12/2100;");
  EXPECT_EQ(Linhas("SELECT DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA"), "01/04/2025,1,N1;");
  // The workplace row went out as the contract's alteration of that day.
  EXPECT_EQ(Linhas("SELECT T.OPERACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2206 D ON D.CODIGOEMPRESA = "
                   "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-2206' "
                   "AND D.CODIGOFUNCCONTR = 1 AND D.DATAINICIAL = '2025-04-01'"),
            "2;");
}

TEST_P(RuvDMFuncLocalOutraEmpTeste, PartesIncompletasRecusadas) {
  const TnParesCampo base{{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}};
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"CODIGOESTAB", "2"}, {"CLASSIFORGAN", "1"}, {"CODIGOOUTEMP", "10"}},
       "CODIGOMOTIVO: O campo 'Motivo' não pode ser Nulo!"},
      {{{"CODIGOESTAB", "2"}, {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}},
       "CODIGOOUTEMP: O campo 'Outra Empresa' não pode ser Nulo!"},
      {{{"DATAFINAL", ""}}, std::string("CODIGOESTAB: ") + kMsgLocalOuTomador},
  };
  for (const Caso& c : casos) {
    TnParesCampo campos = base;
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    EXPECT_EQ(Incluir(campos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
}

// A row with only a taker part writes no workplace row, and removes the one
// saved on its date.
TEST_P(RuvDMFuncLocalOutraEmpTeste, SoTomadorNaoGravaLocalERemoveOGravado) {
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOOUTEMP", "10"},
                     {"CODIGOMOTIVOOUTRAEMP", "1"}}),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "01/04/2025;");

  TransferirAna();
  auto& dm = Tela();
  dm.Refresh();
  EXPECT_EQ(Erro([&] {
              AlterarRegistro(dm, Chave("1", "01/03/2025"),
                              {{"CODIGOESTAB", ""}, {"CLASSIFORGAN", ""}, {"CODIGOMOTIVO", ""}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATATRANSF FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL"),
            "01/03/2025;01/04/2025;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");
}

// The four answers of a company that keeps the histories apart.
TEST_P(RuvDMFuncLocalOutraEmpTeste, ExclusaoPorParte) {
  struct Caso {
    const char* resposta;
    std::string erro, locais, tomadores, saidas, tela;
  };
  const Caso casos[] = {
      {"Tomador", kCancelado, "2;", "0;", "1;", "01/02/2024:1/;01/03/2025:2/;"},
      {"Local/Filial", kCancelado, "1;", "1;", "1;", "01/02/2024:1/;01/03/2025:/10;"},
      {"Sim Todos", "", "1;", "0;", "0;", "01/02/2024:1/;"},
      {"Não", kCancelado, "2;", "1;", "1;", "01/02/2024:1/;01/03/2025:2/10;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    Conexao().Executar("DELETE FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1 AND DATATRANSF > '2024-02-01'");
    Esvaziar({"FUNCOUTRAEMP", "TRANSFFUNCSAIDA"});
    TransferirAna();
    auto& dm = Tela();
    dm.Refresh();
    Responder({c.resposta});
    EXPECT_EQ(Excluir("1", "01/03/2025"), c.erro);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), c.locais);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), c.tomadores);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), c.saidas);
    EXPECT_EQ(Partes(dm, 1), c.tela);
  }
}

// Synchronised histories: a row needs both parts, and a deletion takes both.
TEST_P(RuvDMFuncLocalOutraEmpTeste, SincronizacaoExigeAsDuasPartes) {
  Rateio(true, true);
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                     {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}, {"DATAFINAL", ""}}),
            std::string("DATAFINAL: ") + kMsgSincronizacao);
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOOUTEMP", "10"},
                     {"CODIGOMOTIVOOUTRAEMP", "1"}}),
            std::string("CODIGOESTAB: ") + kMsgSincronizacao);
  TransferirAna();
  Tela().Refresh();
  Responder({"Sim"});
  EXPECT_EQ(Excluir("1", "01/03/2025"), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");
}

// Another session saved an allocation of the same day meanwhile: the
// taker's write fails after the workplace row went in, and the whole save
// is undone. Once the other row is gone the same row saves.
TEST_P(RuvDMFuncLocalOutraEmpTeste, FalhaNumaParteNaoGravaNada) {
  auto& dm = Tela();
  AlocarAna("01/04/2025", "30/04/2025");
  const TnParesCampo linha{{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                           {"CLASSIFORGAN", "1"},     {"CODIGOMOTIVO", "1"},         {"CODIGOOUTEMP", "10"},
                           {"CODIGOMOTIVOOUTRAEMP", "1"}};
  const std::string erro = Erro([&] { IncluirRegistro(dm, linha); });
  EXPECT_EQ(erro.rfind(kMsgNaoGravou, 0), 0u) << erro;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "30/04/2025;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");
  EXPECT_EQ(dm.ModuloLocais()->nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(dm.ModuloTomadores()->nClientDataSet().ChangeCount(), 0);

  Esvaziar({"FUNCOUTRAEMP"});
  EXPECT_EQ(Erro([&] { IncluirRegistro(dm, linha); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "2;");
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "31/12/2100;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "1;");
}

// The row's own checks run before anything is written.
TEST_P(RuvDMFuncLocalOutraEmpTeste, VerificacoesAntesDeGravar) {
  // Taker 21 has the employer's own inscription; Ana is a temporary worker
  // admitted after the restricted environment's cut-off (22/04/2023).
  Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 21}, {"NOMEOUTEMP", "Própria"}, {"TIPOOUTEMP", 2}, {"TIPOINSCR", 2},
                          {"INSCRFEDERAL", "12.345.678/0001-95"}});
  Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 21}, {"TIPOOUTEMP", 2}, {"POSSUIGPS", "0"}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 106 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Conexao().Executar("UPDATE ESTAB SET SOCIEDADECONTAPARTICIPACAO = '1' WHERE CODIGOESTAB = 2");
  Conexao().Executar("UPDATE CFGESTABRUV SET FOLHAFORATAVIREL = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"CODIGOESTAB", "2"}, {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}, {"DATAFINAL", ""}},
       std::string("CODIGOESTAB: ") + kMsgFilialSociedadeConta},
      {{{"CODIGOOUTEMP", "21"}, {"CODIGOMOTIVOOUTRAEMP", "1"}},
       std::string("CODIGOOUTEMP: ") + kMsgTemporarioMesmaInscricao + "\nFuncionário: 1 - Ana Souza."},
      // A move within the head office, whose payroll runs elsewhere.
      {{{"CODIGOESTAB", "1"}, {"CLASSIFORGAN", "2"}, {"CODIGOMOTIVO", "1"}, {"DATAFINAL", ""}}, kMsgFolhaForaTavirel},
  };
  for (const Caso& c : casos) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}};
    campos.insert(campos.end(), c.campos.begin(), c.campos.end());
    EXPECT_EQ(Incluir(campos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCOUTRAEMP WHERE CODIGOFUNCCONTR = 1"), "0;");
}

// A branch transfer offers the regional-minimum categories of the contract's
// state, and the one chosen goes to the contract with the save; a move
// within the establishment offers none.
TEST_P(RuvDMFuncLocalOutraEmpTeste, CategoriaDoMinimoRegionalNaTransferencia) {
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("SP"))}, {"CODIGOCATEG", 1}, {"DESCRCATEG", TnValor(std::string("Doméstico"))}});
  Semear("CATEGMINREG", {{"SIGLAESTADO", TnValor(std::string("SP"))}, {"CODIGOCATEG", 2}, {"DESCRCATEG", TnValor(std::string("Comércio"))}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET SIGLAESTADOMINREG = 'SP', CODIGOCATEG = 1 WHERE CODIGOFUNCCONTR = 1");
  const TnParesCampo organograma{{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/03/2025"}, {"CODIGOESTAB", "1"},
                                 {"CLASSIFORGAN", "2"},    {"CODIGOMOTIVO", "1"},         {"DATAFINAL", ""},
                                 {kCampoCategoriaMinReg, "2"}};
  EXPECT_EQ(Incluir(organograma), std::string(kCampoCategoriaMinReg) + ": O campo " + kLabelCategoriaMinReg +
                                      " não pode ser alterado");
  EXPECT_EQ(Incluir({{"CODIGOFUNCCONTR", "1"}, {"DATATRANSF", "01/04/2025"}, {"CODIGOESTAB", "2"},
                     {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", "1"}, {"DATAFINAL", ""}, {kCampoCategoriaMinReg, "2"}}),
            "");
  EXPECT_EQ(Linhas("SELECT SIGLAESTADOMINREG, CODIGOCATEG FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "SP,2;");
}

// The alteration event: a branch transfer gives one, keyed by the contract
// and the transfer date; an allocation alone none.
TEST_P(RuvDMFuncLocalOutraEmpTeste, EventoS2206SoParaTransferenciaDeFilial) {
  InstalarCamadaESocialReal(Contexto());
  TransferirAna();
  AlocarAna("10/04/2025", "31/12/2100");
  Esvaziar({"ESOCIALDADOSS2206"});
  Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2206'");
  auto& dm = Tela();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(LocalizarPorChave(ds, Chave("1", "10/04/2025")));
  Responder({"Ok"});
  dm.SetAcaoGerarTransacaoHabilitada(true);
  dm.actGerarTransacaoeSocial();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2206'"), "0;");
  ASSERT_TRUE(LocalizarPorChave(ds, Chave("1", "01/03/2025")));
  dm.SetAcaoGerarTransacaoHabilitada(true);
  dm.actGerarTransacaoeSocial();
  EXPECT_EQ(Linhas("SELECT D.CODIGOFUNCCONTR, D.DATAINICIAL FROM ESOCIALDADOSS2206 D JOIN ESOCIALTRANSACAO T ON "
                   "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
                   "WHERE T.EVENTO = 'S-2206' ORDER BY D.DATAINICIAL"),
            "1,01/03/2025;1,01/03/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncLocalOutraEmpTeste);

}  // namespace
}  // namespace nRuvDMFuncLocalOutraEmp_U_test
}  // namespace corvane
