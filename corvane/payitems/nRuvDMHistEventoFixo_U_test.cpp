#include "nRuvDMHistEventoFixo_U.h"

#include <gtest/gtest.h>

#include "nRuvDMEventoFixo_U.h"
#include "nRuvDMHistEventoEmpresa_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMHistEventoFixo_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The histories of the demo company's period 1 (March 2025); period 2 is
// April.
class HistEventoFixoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"HISTEVENTOFIXO", "HISTEVENTOEMPRESA", "EVENTOVARIAVEL"});
    // 4999: by value; 4998: a vacation item; 4997: an apportioned procedure.
    Evento(4999, 3, 2, "01.03");
    Evento(4998, 3, 2, "03.01");
    Evento(4997, 16, 2, "01.03");
  }
  void Evento(int codigo, int proced, int tipo, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                      {"CODIGOPROCED", proced}, {"REFEREVENTO", tipo}, {"CODIGOESTRUT", std::string(estrutura)}});
  }
  void OutraEmpresa(int codigo, int tipo) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", tipo}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
  }
  void Guardado(int periodo, int seq, int contrato, int evento) {
    Semear("HISTEVENTOFIXO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"SEQ", seq},
                              {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", evento},
                              {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal(100)}, {"ORIGEMDADO", 1}});
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMHistEventoFixo"); }
  static TnParesCampo Campos(const char* evento, TnParesCampo mais = {}) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", evento}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  static std::string Salvar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// Procedure and reference kind decide the entry fields; procedure 75 is by
// reference for a worker only.
TEST_P(HistEventoFixoTeste, CamposDeEntradaPeloProcedimento) {
  struct Caso {
    int proced, tipo;
    bool referenciaFunc, valorFunc, referenciaEmpresa, valorEmpresa;
  };
  for (const Caso& c : {Caso{98, 1, true, true, true, true}, Caso{75, 2, true, false, false, true},
                        Caso{3, 1, true, true, true, true}, Caso{1, 4, true, false, true, false},
                        Caso{10, 1, true, false, true, false}, Caso{10, 2, false, true, false, true}}) {
    ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = :P, REFEREVENTO = :R WHERE CODIGOEVENTO = 4999",
                      {{"P", c.proced}, {"R", c.tipo}});
    for (const char* classe : {"TnRuvDMHistEventoFixo", "TnRuvDMHistEventoEmpresa"}) {
      const bool func = std::string(classe) == "TnRuvDMHistEventoFixo";
      auto& dm = Abrir(classe);
      dm.nClientDataSet().Append();
      if (func) DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
      DigitarCampo(dm, "CODIGOEVENTO", "4999");
      EXPECT_EQ(dm.EstadoCampo("REFEREVENTO").enabled, func ? c.referenciaFunc : c.referenciaEmpresa)
          << classe << " " << c.proced << "/" << c.tipo;
      EXPECT_EQ(dm.EstadoCampo("VALOREVENTO").enabled, func ? c.valorFunc : c.valorEmpresa)
          << classe << " " << c.proced << "/" << c.tipo;
      dm.Cancelar();
    }
  }
}

TEST_P(HistEventoFixoTeste, EventoInternoLimpoERecusado) {
  for (const char* classe : {"TnRuvDMHistEventoFixo", "TnRuvDMHistEventoEmpresa"}) {
    auto& dm = Abrir(classe);
    dm.nClientDataSet().Append();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "5000"); }),
              "CODIGOEVENTO: Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.")
        << classe;
    EXPECT_TRUE(dm.nClientDataSet().FieldByName("CODIGOEVENTO").EhNulo()) << classe;
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOEVENTO", "4999"); }), "") << classe;
    dm.Cancelar();
  }
}

TEST_P(HistEventoFixoTeste, GravaNoPeriodoSelecionadoComoDigitado) {
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, Campos("4999", {{"VALOREVENTO", "150,00"}})), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO, "
                   "ORIGEMDADO FROM HISTEVENTOFIXO"),
            "1,1,1,4999,0.00,150.00,2;");
}

// Only the rows of the selected company and period are listed; the twin
// reads every period and writes none.
TEST_P(HistEventoFixoTeste, ListaOPeriodoSelecionado) {
  Guardado(1, 1, 1, 4999);
  Guardado(2, 1, 1, 4999);
  auto& dm = Modulo();
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOPERCALCULO").ComoInteger(), 1);
  for (const char* twin : {"TnRuvDCHistEventoFixo", "TnRuvDCHistEventoEmpresa"}) {
    auto& consulta = Abrir(twin);
    EXPECT_FALSE(consulta.ActionHabilitada(TnDataSetAction::Insert)) << twin;
  }
  EXPECT_EQ(Abrir("TnRuvDCHistEventoFixo").nClientDataSet().RecordCount(), 2);
}

// The entry of the same contract and item counts only in the same period.
TEST_P(HistEventoFixoTeste, LancamentoIgualNoMesmoPeriodoPergunta) {
  Guardado(2, 1, 1, 4999);
  {
    auto& dm = Modulo();
    auto& roteiro = Responder({});
    EXPECT_EQ(Salvar(dm, Campos("4999", {{"VALOREVENTO", "5"}})), "");
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  auto& dm = Modulo();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Salvar(dm, Campos("4999", {{"VALOREVENTO", "6"}})), kMsgInclusaoCancelada);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
  Responder({"Sim"});
  EXPECT_EQ(Salvar(dm, Campos("4999", {{"VALOREVENTO", "6"}})), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM HISTEVENTOFIXO WHERE CODIGOPERCALCULO = 1"), "2;");
}

TEST_P(HistEventoFixoTeste, EventoDeFeriasSoNoHistoricoDaEmpresa) {
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, Campos("4998", {{"VALOREVENTO", "5"}})), kMsgEventoFerias);
  auto& empresa = Abrir("TnRuvDMHistEventoEmpresa");
  EXPECT_EQ(Salvar(empresa, {{"CODIGOEVENTO", "4998"}, {"VALOREVENTO", "5"}}), "");
}

// An import takes the row as it comes after the dictionary's checks, and
// stamps it as imported.
TEST_P(HistEventoFixoTeste, ImportacaoGravaOrigemImportadoSemAsRegrasDaTela) {
  OutraEmpresa(5, 2);
  auto& dm = Modulo();
  dm.SetImportacao(true);
  EXPECT_EQ(Salvar(dm, Campos("4998", {{"VALOREVENTO", "5"}})), "");
  EXPECT_EQ(Salvar(dm, Campos("4997", {{"CODIGOOUTEMP", "5"}})), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, ORIGEMDADO FROM HISTEVENTOFIXO ORDER BY CODIGOEVENTO"), "4997,3;4998,3;");
}

// Procedure 16 apportioned needs a value; procedure 2 does not.
TEST_P(HistEventoFixoTeste, RateadoComValorZero) {
  OutraEmpresa(5, 2);
  Evento(4996, 2, 2, "01.03");
  struct Caso {
    const char* evento;
    std::string erro;
  };
  for (const Caso& c : {Caso{"4997", std::string("VALOREVENTO: ") + kMsgRateadoValorZero}, Caso{"4996", ""}}) {
    auto& dm = Modulo();
    EXPECT_EQ(Salvar(dm, Campos(c.evento, {{"CODIGOOUTEMP", "5"}, {"VALOREVENTO", "0"}})), c.erro) << c.evento;
  }
}

// With both apportionment switches on, cost centre and other company go
// together; with one switch, the pair is not tested.
TEST_P(HistEventoFixoTeste, CentroCustoEOutraEmpresaJuntos) {
  OutraEmpresa(5, 2);
  struct Caso {
    const char* rateio;
    const char* gerencial;
    std::string erro;
  };
  for (const Caso& c : {Caso{"1", "1", std::string("CODIGOOUTEMP: ") + kMsgCentroCustoEOutraEmpresa},
                        Caso{"1", "0", ""}}) {
    Contexto().SetarValorExternalVar("gUtilRateio", c.rateio);
    Contexto().SetarValorExternalVar("gRateioGerencial", c.gerencial);
    for (const char* classe : {"TnRuvDMHistEventoFixo", "TnRuvDMHistEventoEmpresa"}) {
      auto& dm = Abrir(classe);
      TnParesCampo campos{{"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "5"}, {"VALOREVENTO", "5"}};
      if (std::string(classe) == "TnRuvDMHistEventoFixo") campos.insert(campos.begin(), {"CODIGOFUNCCONTR", "1"});
      EXPECT_EQ(Salvar(dm, campos), c.erro) << classe << " " << c.gerencial;
      InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
    }
  }
}

// The class type shows with teachers' calculation in the worker history
// only.
TEST_P(HistEventoFixoTeste, TipoAulaVisivelSoNoHistoricoDoFuncionario) {
  for (const char* chave : {"1", "0"}) {
    Contexto().SetarValorExternalVar("gUtilCalcProf", chave);
    auto& func = Abrir("TnRuvDMHistEventoFixo");
    auto& empresa = Abrir("TnRuvDMHistEventoEmpresa");
    EXPECT_EQ(func.EstadoCampo("CODIGOPROFTIPOAULA").visible, std::string(chave) == "1") << chave;
    EXPECT_FALSE(empresa.EstadoCampo("CODIGOPROFTIPOAULA").visible) << chave;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMHistEventoFixo");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMHistEventoEmpresa");
  }
}

// Ana's March allows 52 overtime hours: 40 more are asked about, and a "Não"
// ends the save without a word, whichever face the person types on.
TEST_P(HistEventoFixoTeste, HoraExtraRecusadaParaSemSalvarEmTodaInterface) {
  Semear("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 1}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1},
                            {"CODIGOEVENTO", 10}, {"REFEREVENTO", TnDecimal(3000)}, {"VALOREVENTO", TnDecimal()}});
  struct Caso {
    const char* face;
    bool web, http;
  };
  for (const Caso& c : {Caso{"desktop", false, false}, Caso{"web", true, false}, Caso{"http", false, true}}) {
    ModosHost(Contexto()).web = c.web;
    ModosHost(Contexto()).http = c.http;
    auto& dm = Modulo();
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Salvar(dm, Campos("10", {{"REFEREVENTO", "66:40"}})), kCancelado) << c.face;
    EXPECT_EQ(roteiro.Perguntas().size(), 1u) << c.face;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMHistEventoFixo");
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM HISTEVENTOFIXO"), "0;");
}

// Item 100 of the demo is active in the company; marked inactive it leaves
// the company's pay-item lookup, and the typed code is refused there.
TEST_P(HistEventoFixoTeste, EventoInativoRecusado) {
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, Campos("100", {{"VALOREVENTO", "5"}})), "");
  Esvaziar({"HISTEVENTOFIXO"});
  ExecutarSQLDireto("UPDATE EVENTOEMP SET STATUS = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = 100");
  EXPECT_EQ(Salvar(dm, Campos("100", {{"VALOREVENTO", "5"}})), "CODIGOEVENTO: Valor inválido para Evento!");
}

TEST(HistoricoEventosFixosMenu, AcoesComCategoriaELegenda) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    bool controlaDireito;
    int tipo;
  };
  const Caso casos[] = {
      {"TnRuvDMHistEventoFixo", "05 Utilitários\\110 Histórico Eventos Fixos", "Evento Fixo", true, 1},
      {"TnRuvDMHistEventoEmpresa", "05 Utilitários\\110 Histórico Eventos Fixos", "Evento Empresa", true, 1},
      {"TnRuvDCHistEventoFixo", "02 Funcionários\\030 Históricos\\520 Historico Evento Fixo\\",
       "Histórico Evento Fixo", false, 2},
      {"TnRuvDCHistEventoEmpresa", "02 Funcionários\\030 Históricos\\520 Historico Evento Fixo\\",
       "Histórico Evento Empresa", false, 2},
  };
  TnActionList lista;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->ControlaDireito(), c.controlaDireito);
  }
  // Another product's host shows none of them.
  TnActionList outra;
  for (const Caso& c : casos) nFindClass(c.classe)->GerarPrincAction(outra, {}, {});
  for (const Caso& c : casos) EXPECT_EQ(outra.FindAction(std::string("act") + c.classe), nullptr) << c.classe;
}

TAVIREL_NOS_DOIS_MOTORES(HistEventoFixoTeste);

}  // namespace
}  // namespace nRuvDMHistEventoFixo_U_test
}  // namespace corvane
