#include "nRuvDPLimparDebitoGPS_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nLimpezaDebitoTeste_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDPLimparDebitoGPS_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace limpeza;
using namespace limpezagps;

class RuvDPLimparDebitoGPSTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    contrato_ = PegarValorCampo(Conexao(), "FUNCCONTRATO", "MIN(CODIGOFUNCCONTR)", "CODIGOEMPRESA = 1").ComoInteger();
    ExecutarSQLDireto(Conexao(), "DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (901, 902)");
    for (const auto& [periodo, tipo] : {std::pair{901, 1}, std::pair{902, 7}})
      Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1},
                                {"CODIGOPERCALCULO", periodo},
                                {"CODIGOTIPOCALC", tipo},
                                {"COMPET", Data("01/04/2025")},
                                {"DATAINICIALFOLHA", Data("01/04/2025")},
                                {"DATAFINALFOLHA", Data("30/04/2025")},
                                {"DATAPGTO", Data("05/05/2025")},
                                {"DATAPGTODIRET", Data("05/05/2025")}});
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  TnRuvDPLimparDebitoGPS& Tela() { return dynamic_cast<TnRuvDPLimparDebitoGPS&>(Processo("TnRuvDPLimparDebitoGPS")); }
  // The checked values, and per entry "h" heading, "-" off, "+" on.
  static std::string Estado(TnRuvDPLimparDebitoGPS& t) {
    std::string e;
    for (const TnEstadoOpcaoParam& o : t.EstadoOpcoes(kTipoGPS1)) e += o.cabecalho ? 'h' : o.habilitada ? '+' : '-';
    return t.Param(kTipoGPS1).Texto() + " " + e;
  }
  int contrato_ = 0;
};

TEST_P(RuvDPLimparDebitoGPSTeste, AListaDeTiposComTitulosEGrupos) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> passos;  // typed in this order
    const char* erro;                                         // of the last step
    const char* estado;
  };
  const Caso casos[] = {
      {"início: tudo habilitado", {}, "", " h+++++++h++h++"},
      {"um título nunca é marcado", {{kTipoGPS1, "1;-1"}}, "pTipoGPS1", " h+++++++h++h++"},
      {"Funcionário deixa só os tipos 5 e 6", {{kTipoGPS1, "1;5;7"}, {kLimpar, "2"}}, "", "5 h-------h++h--"},
      {"um tipo desabilitado nunca é marcado", {{kLimpar, "2"}, {kTipoGPS1, "5;9"}}, "pTipoGPS1", " h-------h++h--"},
      {"voltar a marcar só habilita", {{kTipoGPS1, "1;5"}, {kLimpar, "2"}, {kLimpar, "1;2"}}, "", "5 h+++++++h++h--"},
      {"texto começando com ;", {{kTipoGPS1, ";5;6"}}, "", ";5;6 h+++++++h++h++"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnRuvDPLimparDebitoGPS& t = Tela();
    std::string erro;
    for (const auto& [alias, texto] : c.passos) {
      try {
        t.DefinirParametro(alias, texto);
      } catch (const EnParam& e) {
        erro = e.Alias();
      }
    }
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(Estado(t), c.estado);
  }
  // The leading ";" is dropped from what the run passes on.
  TnRuvDPLimparDebitoGPS& t = Tela();
  EXPECT_EQ(Rodar(t, {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoGPS1, ";5;6"}}), "");
  EXPECT_EQ(t.TipoGPS(), "5;6");
  // The panel as a person reads it: the headings and the entries switched off.
  t.DefinirParametro(kLimpar, "3");
  const std::string descricao = t.DescreverParametros();
  EXPECT_NE(descricao.find("Empresa=-1 (título);Folha Normal=1 (desabilitado)"), std::string::npos) << descricao;
  EXPECT_NE(descricao.find("Terceiro=-1 (título);Folha Normal=7;13º Salário=8}"), std::string::npos) << descricao;
}

TEST_P(RuvDPLimparDebitoGPSTeste, OPeriodoSoComTipos10Ou9) {
  const std::tuple<const char*, bool, const char*> casos[] = {
      {"1;2", false, ""}, {"10", true, "902"}, {"9;5", true, "902"}};
  for (const auto& [tipos, pedido, periodo] : casos) {
    SCOPED_TRACE(tipos);
    TnRuvDPLimparDebitoGPS& t = Tela();
    t.DefinirParametro(kTipoGPS1, "10");
    t.DefinirParametro(kCodigoPerCalculo, "902");
    t.DefinirParametro(kTipoGPS1, tipos);
    const TnpqParamItem& p = t.Param(kCodigoPerCalculo);
    EXPECT_EQ(p.Enabled(), pedido);
    EXPECT_EQ(p.Required(), pedido);
    EXPECT_EQ(p.Texto(), periodo);
  }
  EXPECT_FALSE(Tela().Param(kCodigoPerCalculo).Enabled());  // before anything is checked
}

TEST_P(RuvDPLimparDebitoGPSTeste, FiltroDoPeriodoNaConsulta) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"10;9", "", " (T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 1)"},
      {"9", "T_T.CODIGOEMPRESA = 1",
       "T_T.CODIGOEMPRESA = 1 AND  ((T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 3 and "
       "T_T.CodigoPerCalculoAgrupador is null) or (T_T.CodigoTipoCalc = 9))"},
      {"1", "X = 1", "X = 1"},
  };
  for (const auto& [tipos, antes, depois] : casos) {
    TnRuvDPLimparDebitoGPS& t = Tela();
    t.DefinirParametro(kTipoGPS1, tipos);
    std::string filtro = antes;
    t.DoDepoisCriarFiltro(filtro);
    EXPECT_EQ(filtro, depois) << tipos;
  }
}

TEST_P(RuvDPLimparDebitoGPSTeste, ChecagensAntesDeQualquerMembro) {
  Imposto(8301, 2, "1.06");
  Imposto(2100, 1, "4.02");
  DebitoGPS(30, "01/03/2025");
  struct Caso {
    std::vector<std::pair<const char*, std::string>> extra;
    std::string erro;
  };
  const Caso casos[] = {
      {{{kTipoGPS1, "10"}, {kCodigoPerCalculo, "901"}}, std::string(kCodigoPerCalculo) + ": " + kMsgPeriodoComplementar},
      {{{kTipoGPS1, "9"}, {kCodigoPerCalculo, "777"}}, std::string(kCodigoPerCalculo) + ": " + kMsgPeriodoComplementar},
      {{{kTipoGPS1, "1"}, {kCodigoImposto, "8301"}, {kVariacaoImposto, "2"}},
       std::string(kCodigoImposto) + ": " + kMsgImpostoIncorreto},
      {{{kTipoGPS1, "10"}, {kCodigoPerCalculo, "902"}, {kCodigoImposto, "2100"}, {kVariacaoImposto, "1"}}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    arvore_.Limpar();
    std::vector<std::pair<const char*, std::string>> v{{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}};
    v.insert(v.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Rodar(Tela(), v), c.erro);
    if (!c.erro.empty()) {
      EXPECT_EQ(arvore_.EmTexto(), "");  // no member ran
    }
  }
}

TEST_P(RuvDPLimparDebitoGPSTeste, OsTresMembrosSobSeusTitulosEAsOcorrenciasBaixadas) {
  Esvaziar({"TERCEIRO"});
  Semear("TERCEIRO", {{"CODIGOTERC", 5}, {"NOMETERC", std::string("Autônomo")}});
  DebitoGPS(30, "01/03/2025");
  DebitoGPS(31, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOFUNCCONTR", contrato_}, {"TIPOGPS", 5}});
  DebitoGPS(32, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOTERC", 5}, {"TIPOGPS", 8}});
  EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"},
                           {kDataFinal, "31/03/2025"},
                           {kTipoGPS1, "1;5;8"},
                           {kCodigoEmpresa, "1"},
                           {kCodigoEstab, "1"},
                           {kCodigoTerc, "5"}}),
            "");
  EXPECT_EQ(ChavesGPS(), "");
  const std::string arvore = arvore_.EmTexto();
  const auto empresa = arvore.find("Débitos Empresa\n"), func = arvore.find("Débitos Funcionário\n"),
             terc = arvore.find("Débitos Terceiro\n");
  ASSERT_NE(terc, std::string::npos) << arvore;
  EXPECT_LT(empresa, func);
  EXPECT_LT(func, terc);
  // Each member's lines under its heading.
  EXPECT_NE(arvore.find("Débitos excluídos: 1", empresa), std::string::npos);
  EXPECT_LT(arvore.find("Débitos excluídos: 1", func), terc);
  EXPECT_NE(arvore.find("0005 - Autônomo", terc), std::string::npos);
  EXPECT_EQ(ocorrencias_->chamadas,
            (std::vector<std::string>{"limpar", "baixar0[DEBITOGPS:CHAVEDEBITOGPS = 30|DEBITOGPS:CHAVEDEBITOGPS = "
                                                 "31|DEBITOGPS:CHAVEDEBITOGPS = 32]"}));
}

TEST_P(RuvDPLimparDebitoGPSTeste, SoOsTiposPedidosEmLimpar) {
  DebitoGPS(30, "01/03/2025");
  DebitoGPS(31, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOFUNCCONTR", contrato_}, {"TIPOGPS", 5}});
  EXPECT_EQ(Rodar(Tela(), {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kLimpar, "2"}, {kTipoGPS1, "5"}}),
            "");
  EXPECT_EQ(ChavesGPS(), "30;");
  EXPECT_EQ(arvore_.EmTexto().find(kTituloEmpresa), std::string::npos);
}

// The clearing of a period over generated debts of two months and a typed one.
TEST_P(RuvDPLimparDebitoGPSTeste, LimpezaDaEmpresaSobreDoisMeses) {
  DebitoGPS(30, "01/03/2025");
  DebitoGPS(40, "01/04/2025");
  DebitoGPS(41, "01/04/2025", {{"TIPOGPS", 2}});
  DebitoGPS(42, "01/04/2025", {{"CHAVEORIGEM", std::string("MANUAL")}});
  const auto mes = [&](const char* de, const char* ate) {
    arvore_.Limpar();
    auto& l = Processo("TnRuvDPLimparDebitoGPSEmpresa");
    const std::string erro = Rodar(l, {{kDataInicial, de}, {kDataFinal, ate}, {kCodigoEmpresa, "1"},
                                       {kCodigoEstab, "1"}, {kTipoGPS1, "1;2"}});
    EXPECT_EQ(erro, "");
    return &l;
  };
  mes("01/03/2025", "31/03/2025");
  EXPECT_NE(arvore_.EmTexto().find(kMsgDebitosPosteriores), std::string::npos) << arvore_.EmTexto();
  EXPECT_EQ(ChavesGPS(), "30;40;41;42;");

  Semear("CREDITOGPS", {{"CHAVEDEBITOGPS", 40}, {"SEQ", 1}, {"VALORCREDITO", Dec("100")}});
  ExecutarSQLDireto(Conexao(), "UPDATE DEBITOGPS SET SITUACAODEBITO = 2 WHERE CHAVEDEBITOGPS = 40");
  TnDMPowerParam* l = mes("01/04/2025", "30/04/2025");
  EXPECT_NE(arvore_.EmTexto().find(kMsgCreditosVinculados), std::string::npos) << arvore_.EmTexto();
  EXPECT_TRUE(l->Resultado(kTemCredito).ComoBoolean());
  EXPECT_EQ(ChavesGPS(), "30;40;41;42;");

  Esvaziar({"CREDITOGPS"});
  mes("01/04/2025", "30/04/2025");
  EXPECT_NE(arvore_.EmTexto().find(std::string(kMsgDebitosExcluidos) + "2"), std::string::npos) << arvore_.EmTexto();
  EXPECT_EQ(ChavesGPS(), "30;42;");
}

// Run from its own menu the employee member clears its contracts' 5/6 debts.
TEST_P(RuvDPLimparDebitoGPSTeste, OMembroDeFuncionariosPeloProprioMenu) {
  DebitoGPS(31, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOFUNCCONTR", contrato_}, {"TIPOGPS", 5}});
  DebitoGPS(32, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOFUNCCONTR", contrato_}, {"TIPOGPS", 6}});
  DebitoGPS(33, "01/03/2025");  // the company's, kind 1
  auto& l = Processo("TnRuvDPLimparDebitoGPSFunc");
  EXPECT_EQ(Rodar(l, {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kCodigoEmpresa, "1"},
                      {kTipoGPS1, "5;6"}}),
            "");
  EXPECT_EQ(ChavesGPS(), "33;");
  EXPECT_NE(arvore_.EmTexto().find(std::string(kMsgDebitosExcluidos) + "2"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPLimparDebitoGPSTeste);

}  // namespace
}  // namespace nRuvDPLimparDebitoGPS_U_test
}  // namespace corvane::teste
