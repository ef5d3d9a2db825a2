#include "nRuvDMINSSComp_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/debts/taxregistries/nTesteINSSComp_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMINSSComp_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

class RuvDMINSSCompTeste : public TnTesteINSSComp {
 protected:
  void SetUp() override {
    TnTesteINSSComp::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"INSSCOMPCRUZADA", "INSSCOMPDET", "INSSCOMP"});
    SelecionarDemo();
    Contexto().SetarValorExternalVar("pCompet_MAIORIGUAL", "01/01/2000");
    Contexto().SetarValorExternalVar("pCompet_MENORIGUAL", "31/12/2099");
    Contexto().SetarValorExternalVar("pCOMPETCOMP_MAIORIGUAL", "01/01/2000");
    SemearOrganograma("01", "2");  // centralised
    SemearOrganograma("02", "1");  // centralising
    SemearOrganograma("03", "0");  // independent
    DataCompensacaoCruzada(nullptr);  // the classic regime unless a case says otherwise
  }
  void SemearOrganograma(const char* classif, const char* central) {
    Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string(classif)},
                           {"DESCRORGAN", std::string("Unidade ") + classif}, {"CENTRAL", std::string(central)}});
  }
  void DataCompensacaoCruzada(const char* data) {
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = 1",
                      TnParametros{{"D", data ? TnValor(Data(data)) : TnValor()}});
  }
  TnDMClientDataSet& Creditos() { return Abrir("TnRuvDMINSSComp"); }
  // A typed credit of the demo establishment, with the values given after
  // the usual ones.
  static TnParesCampo Credito(TnParesCampo mais = {}) {
    TnParesCampo campos;
    for (const auto& usual : TnParesCampo{{"TIPOORIGEMCOMP", "1"}, {"CODIGOESTAB", "1"}, {"COMPET", "01/2025"},
                                          {"COMPETCORRECAO", "01/2025"}, {"VALORORIG", "500,00"},
                                          {"FORMACORRECAO", "2"}}) {
      bool dado = false;
      for (const auto& m : mais) dado = dado || m.first == usual.first;
      if (!dado) campos.push_back(usual);
    }
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  std::string Codigos() { return Linhas("SELECT CODIGOINSSCOMP FROM INSSCOMP ORDER BY CODIGOINSSCOMP"); }
};

TEST_P(RuvDMINSSCompTeste, AcoesDoMenu) {
  TnActionList lista, semFolha;
  ConferirAcoes({
      {"TnRuvDMINSSComp", "06 Impostos\\010 INSS\\010 GPS", "Compensação", 30, true, ""},
      {"TnRuvDCINSSComp", "01 Cadastros\\00 Consultas\\05 Impostos\\010 INSS\\010 GPS", "INSS Compensação", 30,
       false, ""},
      {"TnRuvDMINSSCompDet", "06 Impostos\\010 INSS\\010 GPS", "Compensações", 0, true, "actTnRuvDMINSSComp"},
      {"TnRuvDCINSSCompDet", "01 Cadastros\\00 Consultas\\05 Impostos\\010 INSS\\010 GPS",
       "Detalhe I.N.S.S. Compensação (Valores já compensados)", 0, false, ""},
      {"TnRuvDMINSSCompCruzada", "06 Impostos\\010 INSS\\010 GPS", "Compensações", 0, true,
       "actTnRuvDMINSSCompCruz"},
  }, lista, semFolha);
  EXPECT_EQ(semFolha.Count(), 0u);
}

TEST_P(RuvDMINSSCompTeste, ValoresIniciaisECodigoDaSequencia) {
  SemearCredito(9000, "01/01/2024", 2, "1");
  TnDMClientDataSet& dm = Creditos();
  Digitar(dm, Credito());
  Digitar(dm, Credito({{"COMPET", "02/2025"}}));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT PERCCOMPENS, COMPENSREALIZ, ORIGEMDADO, COMPETINISEFIP, COMPETFINSEFIP FROM INSSCOMP "
                   "WHERE CODIGOINSSCOMP < 9000 ORDER BY COMPET"),
            "30.00,0,2,01/01/2025,01/01/2025;30.00,0,2,01/02/2025,01/02/2025;");
  // Drawn from the sequence, not the next free code after 9000.
  auto codigos = Contexto().Conexao().Abrir("SELECT CODIGOINSSCOMP FROM INSSCOMP WHERE CODIGOINSSCOMP < 9000 ORDER BY 1");
  ASSERT_EQ(codigos->RecordCount(), 2);
  const std::int64_t primeiro = codigos->Fields(0).ComoInt64();
  codigos->Next();
  EXPECT_EQ(codigos->Fields(0).ComoInt64(), primeiro + 1);
  // An import marks its rows as imported.
  dm.SetImportacao(true);
  Digitar(dm, Credito({{"COMPET", "03/2025"}}));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP WHERE ORIGEMDADO = 3"), "1;");
}

TEST_P(RuvDMINSSCompTeste, PercentualForaDe30Ou100Pergunta) {
  struct Caso {
    const char* percentual;
    std::vector<std::string> respostas;
    const char* erro;
    bool gravado;
  };
  const Caso casos[] = {
      {"30", {}, "", true},
      {"100", {}, "", true},
      {"50", {"Não"}, kCancelado, false},
      {"50", {"Sim"}, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.percentual) + (c.respostas.empty() ? "" : " " + c.respostas[0]));
    Esvaziar({"INSSCOMP"});
    TnDMClientDataSet& dm = Creditos();
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Credito({{"PERCCOMPENS", c.percentual}}));
                dm.Gravar();
              }),
              c.erro);
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgPercCompensDiferente);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), c.gravado ? "1;" : "0;");
  }
}

TEST_P(RuvDMINSSCompTeste, OrganogramaCentralizadoPergunta) {
  struct Caso {
    const char* classif;
    bool importacao;
    std::vector<std::string> respostas;
    bool gravado;
  };
  const Caso casos[] = {
      {"01", false, {"Não"}, false}, {"01", false, {"Sim"}, true}, {"02", false, {}, true},
      {"03", false, {}, true},       {"99", false, {}, true},      {"01", true, {}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classif) + (c.importacao ? " importação" : ""));
    Esvaziar({"INSSCOMP"});
    TnDMClientDataSet& dm = Creditos();
    dm.SetImportacao(c.importacao);
    auto& roteiro = Responder(c.respostas);
    // Importing, not even the percentage asks.
    const char* percentual = c.importacao ? "50" : "30";
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Credito({{"CLASSIFORGAN", c.classif}, {"PERCCOMPENS", percentual}}));
                dm.Gravar();
              }),
              c.gravado ? "" : kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgOrganCentralizado);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Não", "Sim"}));
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), c.gravado ? "1;" : "0;");
    dm.SetImportacao(false);
  }
}

TEST_P(RuvDMINSSCompTeste, CompetenciasSefip) {
  TnDMClientDataSet& dm = Creditos();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Credito({{"COMPETINISEFIP", "02/2025"}, {"COMPETFINSEFIP", "01/2025"}})); }),
            std::string("COMPETINISEFIP: ") + kMsgSefipIniMaiorFin);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Credito({{"COMPETINISEFIP", "02/2025"}, {"COMPETFINSEFIP", "02/2025"}})); }),
            "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COMPETINISEFIP, COMPETFINSEFIP FROM INSSCOMP"), "01/02/2025,01/02/2025;");
}

TEST_P(RuvDMINSSCompTeste, RetencaoPedeANotaFiscal) {
  TnDMClientDataSet& dm = Creditos();
  Digitar(dm, Credito());
  for (const char* campo : {"NOTAFISCAL", "SERIE", "DATARCTO"}) EXPECT_FALSE(dm.CampoEditavel(campo)) << campo;
  dm.Gravar();
  const std::string erro = Erro(dm, [&] { Digitar(dm, Credito({{"TIPOORIGEMCOMP", "3"}})); });
  EXPECT_EQ(erro.substr(0, erro.find(':')), "NOTAFISCAL");
  Digitar(dm, Credito({{"TIPOORIGEMCOMP", "3"}, {"NOTAFISCAL", "1234567890"}, {"SERIE", "A1"},
                       {"DATARCTO", "10/01/2025"}}));
  for (const char* campo : {"NOTAFISCAL", "SERIE", "DATARCTO"}) EXPECT_TRUE(dm.CampoEditavel(campo)) << campo;
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT NOTAFISCAL, SERIE FROM INSSCOMP WHERE TIPOORIGEMCOMP = 3"), "1234567890,A1;");
}

TEST_P(RuvDMINSSCompTeste, OutraEmpresaSoComRateio) {
  for (const char* rateio : {"0", "1"}) {
    SCOPED_TRACE(rateio);
    Contexto().SetarValorExternalVar("gUtilRateio", rateio);
    TnDMClientDataSet& dm = Creditos();
    dm.nClientDataSet().Append();
    EXPECT_EQ(dm.CampoEditavel("CODIGOOUTEMP"), *rateio == '1');
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMINSSComp");
  }
}

TEST_P(RuvDMINSSCompTeste, CreditoCalculadoSomenteSefipFicaProtegido) {
  struct Caso {
    int origemDado;
    const char* realizada;
    bool protegido;
  };
  const Caso casos[] = {{1, "2", true}, {1, "0", false}, {1, "1", false}, {2, "2", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.origemDado) + " " + c.realizada);
    Esvaziar({"INSSCOMP"});
    SemearCredito(10, "01/01/2025", c.origemDado, c.realizada);
    auto& dm = Abrir<TnRuvDMINSSComp>("TnRuvDMINSSComp");
    TnClientDataSet& ds = dm.nClientDataSet();
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(dm.RegistroPodeSerAlterado(), !c.protegido);
    auto& roteiro = Responder(c.protegido ? std::vector<std::string>{"OK"} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] {
                ds.Edit();
                DigitarCampo(dm, "OBS", "Revisto");
                dm.Gravar();
              }),
              c.protegido ? kCancelado : "");
    if (c.protegido) {
      EXPECT_EQ(roteiro.Perguntas().at(0).texto, kMsgRegistroGeradoAutomaticamente);
    }
    EXPECT_EQ(Linhas("SELECT COALESCE(OBS, '-') FROM INSSCOMP"), c.protegido ? "-;" : "Revisto;");
    Responder(c.protegido ? std::vector<std::string>{"OK"} : std::vector<std::string>{});
    EXPECT_EQ(Erro(dm, [&] {
                ds.Delete();
                dm.Gravar();
              }),
              c.protegido ? kCancelado : "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), c.protegido ? "1;" : "0;");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMINSSComp");
  }
}

TEST_P(RuvDMINSSCompTeste, CreditoComCompensacoesSoSaiDepoisDelas) {
  SemearCredito(10, "01/01/2025", 2, "0");
  SemearOffset(10, "01/02/2025", 1, 2);
  TnDMClientDataSet& dm = Creditos();
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            kCancelado);
  EXPECT_EQ(roteiro.Perguntas().at(0).texto, kMsgExcluaDetalhamento);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), "1;");
  ExecutarSQLDireto("DELETE FROM INSSCOMPDET");
  dm.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INSSCOMP"), "0;");
}

TEST_P(RuvDMINSSCompTeste, ConsultaListaOsNaoRealizadosDeAntes) {
  SemearCredito(1, "01/01/2019", 2, "0");
  SemearCredito(2, "01/01/2019", 2, "1");
  SemearCredito(3, "01/04/2020", 2, "1");
  Contexto().SetarValorExternalVar("pCompet_MAIORIGUAL", "01/03/2020");
  TnDMClientDataSet& dm = Abrir("TnRuvDCINSSComp");
  std::string codigos;
  TnClientDataSet& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOINSSCOMP").ComoString() + ";";
  EXPECT_EQ(codigos, "1;3;");
  EXPECT_EQ(ds.FieldByName("NOMEESTAB").ComoString(), "Empresa Demonstração");
}

TEST_P(RuvDMINSSCompTeste, DataDeCompensacaoCruzadaDivideOsCreditos) {
  SemearCredito(1, "01/12/2019", 2, "0");
  SemearCredito(2, "01/01/2020", 2, "0");
  SemearOffset(1, "01/02/2020", 1, 2);
  SemearOffset(2, "01/02/2020", 1, 2);
  struct Caso {
    const char* data;
    bool semConfiguracao;
    const char* creditos;
  };
  const Caso casos[] = {{nullptr, false, "1;2;"}, {"01/01/2020", false, "1;"}, {nullptr, true, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data ? c.data : (c.semConfiguracao ? "sem configuração" : "sem data"));
    DataCompensacaoCruzada(c.data);
    if (c.semConfiguracao) ExecutarSQLDireto("DELETE FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = 1");
    for (const char* classe : {"TnRuvDMINSSComp", "TnRuvDCINSSComp", "TnRuvDMINSSCompDet", "TnRuvDCINSSCompDet"}) {
      SCOPED_TRACE(classe);
      TnClientDataSet& ds = Abrir(classe).nClientDataSet();
      std::string codigos;
      for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOINSSCOMP").ComoString() + ";";
      EXPECT_EQ(codigos, c.creditos);
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
  }
}

TEST_P(RuvDMINSSCompTeste, CompensacaoCruzadaExigeAOrigemDoCredito) {
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("04")},
                         {"DESCRORGAN", std::string("Outra")}});
  SemearCredito(7, "01/03/2025", 2, "0");
  ExecutarSQLDireto("UPDATE INSSCOMP SET CLASSIFORGAN = '03' WHERE CODIGOINSSCOMP = 7");
  struct Caso {
    TnParesCampo campos;
    const char* erro;  // with the company under cross compensation
  };
  const Caso casos[] = {
      {{{"CODIGOESTAB", "2"}, {"CLASSIFORGAN", "03"}}, "CODIGOESTAB"},
      {{{"CODIGOESTAB", "1"}, {"CLASSIFORGAN", "04"}}, "CLASSIFORGAN"},
      {{{"CODIGOESTAB", "1"}, {"CLASSIFORGAN", "03"}, {"CODIGOOUTEMP", "5"}}, "CODIGOOUTEMP"},
      {{{"CODIGOESTAB", "1"}, {"CLASSIFORGAN", "03  "}}, ""},
  };
  const std::map<std::string, const char*> mensagens{{"CODIGOESTAB", kMsgCompCruzadaFilial},
                                                     {"CLASSIFORGAN", kMsgCompCruzadaOrganograma},
                                                     {"CODIGOOUTEMP", kMsgCompCruzadaOutraEmpresa}};
  for (const char* data : {"01/01/2025", static_cast<const char*>(nullptr)}) {
    DataCompensacaoCruzada(data);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(data ? data : "sem data") + " " + c.erro);
      Esvaziar({"INSSCOMPDET"});
      TnDMClientDataSet& dm = Abrir("TnRuvDMINSSCompDet");
      TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOINSSCOMP", "7"}, {"COMPETCOMP", "04/2025"},
                          {"TIPOGPS", "1"},        {"VALORTOTAL", "10,00"}};
      campos.insert(campos.end(), c.campos.begin(), c.campos.end());
      const std::string esperado =
          data && *c.erro ? std::string(c.erro) + ": " + mensagens.at(c.erro) : std::string();
      EXPECT_EQ(Erro(dm, [&] {
                  Digitar(dm, campos);
                  dm.Gravar();
                }),
                esperado);
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMINSSCompDet");
    }
  }
}

TEST_P(RuvDMINSSCompTeste, OrdemConsecutivaNaNuvem) {
  SemearCredito(7, "01/03/2025", 2, "0");
  ModosHost(Contexto()).cloud = true;
  TnDMClientDataSet& dm = Abrir("TnRuvDMINSSCompDet");
  for (int i = 0; i < 2; ++i) {
    Digitar(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOINSSCOMP", "7"}, {"CODIGOESTAB", "1"}, {"COMPETCOMP", "04/2025"},
                 {"TIPOGPS", "1"}, {"VALORTOTAL", "10,00"}});
    dm.Gravar();
  }
  ModosHost(Contexto()).cloud = false;
  EXPECT_EQ(Linhas("SELECT ORDEM, VALORCOMPORIG, ORIGEMDADO FROM INSSCOMPDET ORDER BY ORDEM"), "1,0.00,2;2,0.00,2;");
}

TEST_P(RuvDMINSSCompTeste, CompensacoesDoCalculoDeCreditoProtegidoSoLeitura) {
  SemearCredito(1, "01/01/2025", 1, "2");
  SemearCredito(2, "01/01/2025", 1, "0");
  SemearOffset(1, "01/02/2025", 1, 1);
  SemearOffset(1, "01/03/2025", 1, 2);
  SemearOffset(2, "01/02/2025", 1, 1);
  TnDMClientDataSet& mestre = Creditos();
  TnDMClientDataSet& det = mestre.CriarDetalhe("TnRuvDMINSSCompDet");
  TnClientDataSet& m = mestre.nClientDataSet();
  TnClientDataSet& d = det.nClientDataSet();
  std::string estados;
  for (m.First(); !m.Eof(); m.Next())
    for (d.First(); !d.Eof(); d.Next())
      estados += m.FieldByName("CODIGOINSSCOMP").ComoString() + "/" + d.FieldByName("COMPETCOMP").ComoString() + ":" +
                 (d.ReadOnly ? "L" : "E") + (det.ActionHabilitada(TnDataSetAction::Edit) ? "+" : "-") + ";";
  EXPECT_EQ(estados, "1/01/02/2025:L-;1/01/03/2025:E+;2/01/02/2025:E+;");
}

TEST_P(RuvDMINSSCompTeste, MesesDaCompensacaoCruzadaMostramOsUsos) {
  auto& dm = Abrir("TnRuvDMINSSCompCruzada");
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  EXPECT_EQ(dm.InfoDetalhes()[0].nome, "CruzDet");
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMINSSCompTeste);

}  // namespace
}  // namespace nRuvDMINSSComp_U_test
}  // namespace corvane
