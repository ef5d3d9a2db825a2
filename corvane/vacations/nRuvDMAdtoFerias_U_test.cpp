#include "nRuvDMAdtoFerias_U.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "nDemoAdtoFerias_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDMAdtoFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(AdtoFeriasMenu, AcaoComCategoriaLegendaOrdemEAreaDeTrabalho) {
  ConferirAcoes({{"TnRuvDMAdtoFerias", "02 Funcionários\\050 Férias", "Adiantamento", 50, true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMAdtoFerias")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMAdtoFerias");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
}

// The rule before 2006: the third day that is neither a weekend day nor a
// holiday, counted from the Sunday after the advance's week.
TEST(AdtoFeriasVencimento, RegraAnteriorA2006) {
  struct Caso {
    const char* adiantamento;
    std::set<std::int32_t> feriados;
    const char* vencimento;
  } casos[] = {
      {"14/12/2005", {}, "21/12/2005"},                             // Wednesday: Mon 19, Tue 20, Wed 21
      {"14/12/2005", {Data("20/12/2005").Dias()}, "22/12/2005"},   // the holiday does not count
      {"16/12/2005", {}, "21/12/2005"},                             // Friday and Saturday count from Sunday 18
      {"17/12/2005", {}, "21/12/2005"},
      {"18/12/2005", {}, "28/12/2005"},                             // a Sunday counts from the next one
      // A holiday on a Saturday passes over the Sunday after it too.
      {"14/12/2005",
       {Data("20/12/2005").Dias(), Data("21/12/2005").Dias(), Data("22/12/2005").Dias(), Data("23/12/2005").Dias(),
        Data("24/12/2005").Dias()},
       "27/12/2005"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DataVctoIRRFAnterior2006(Data(c.adiantamento), c.feriados).ParaTextoBR(), c.vencimento)
        << c.adiantamento;
}

// The demo company: Ana (contract 1) with her paid period of 01/02/2024 and
// the open one of 01/02/2025, Bruno (2) with the open period of 03/06/2024
// and his advance of 15/07/2025 (500,00, no tax) with its debt.
class AdtoFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  TnRuvDMAdtoFerias& Modulo() { return Abrir<TnRuvDMAdtoFerias>("TnRuvDMAdtoFerias"); }
  static void Novo(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static void Localizar(TnDMClientDataSet& dm, int contrato, const char* inicio, const char* data) {
    ASSERT_TRUE(dm.nClientDataSet().Locate(
        "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAADTO",
        {TnValor(1), TnValor(contrato), TnValor(Data(inicio)), TnValor(Data(data))}));
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    if (f.EhNulo()) return "";
    if (f.DataType() == TnTipoCampo::Date) return f.ComoData().ParaTextoBR();
    return f.ComoString();
  }
  // "movement due-date period advance value situation;" of the contract's advance debts.
  std::string Debitos(int contrato) {
    return Linhas("SELECT TIPOMOVIMENTO, DATAVENCIMENTO, DATAINICIALPERAQUIS, DATAADTO, CAST(VALORDEBITO AS "
                  "VARCHAR(20)), SITUACAODEBITO, DATAVALE FROM DEBITOFOLHA WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND TIPOMOVIMENTO = 12 ORDER BY DATAADTO, CHAVEDEBITOFOLHA");
  }
  // "seq compet payment base tax code period advance type;" of its tax rows.
  std::string IRRF(int contrato) {
    return Linhas("SELECT SEQ, COMPET, DATAPGTO, CAST(BASEIRRF AS VARCHAR(20)), CAST(VALORIRRF AS VARCHAR(20)), "
                  "CODIGOIMPOSTO, DATAINICIAL, DATAADTO, TIPOIRRF FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 AND "
                  "ORIGEMIRRF = 12 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " ORDER BY SEQ");
  }
};

// Advances in 2025 and 2026 fall due on the 20th of the following month,
// earlier when that is no business day; the spans of December 2006 and
// 2007 are fixed.
TEST_P(AdtoFeriasTeste, VencimentoDesde2006) {
  struct Caso {
    const char* adiantamento;
    const char* vencimento;
  } casos[] = {
      {"15/07/2025", "20/08/2025"},  // a Wednesday
      {"15/01/2026", "20/02/2026"},  // a Friday
      {"14/06/2025", "18/07/2025"},  // Sunday 20/07 moves back to Friday 18
      {"01/01/2006", "20/02/2006"},  // the first day of the new rule
      {"05/12/2006", "08/12/2006"},  // 10/12/2006 a Sunday: the Friday before
      {"15/12/2006", "20/12/2006"},
      {"07/12/2007", "10/12/2007"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CalcularDataVctoIRRF(Data(c.adiantamento), 1, 1, {}).ParaTextoBR(), c.vencimento) << c.adiantamento;
}

TEST_P(AdtoFeriasTeste, ChecagensDaLinha) {
  struct Caso {
    TnParesCampo campos;
    const char* erro;
  } casos[] = {
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"VALORADTO", "0"}}, kMsgAdtoValorZero},
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"VALORADTO", "-10,00"}}, kMsgAdtoValorZero},
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"VALORADTO", "10,00"}, {"ORIGEMDADO", "4"}},
       kMsgAdtoOrigemInvalida},
  };
  auto& dm = Modulo();
  for (const Caso& c : casos) EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); dm.Gravar(); }), c.erro);
  EXPECT_EQ(Debitos(1), "");
}

// A contract typed on a new advance proposes its earliest open period and
// today as the advance's date.
TEST_P(AdtoFeriasTeste, ContratoPropoePeriodoEData) {
  auto& dm = Modulo();
  Novo(dm, {{"CODIGOFUNCCONTR", "1"}});
  EXPECT_EQ(Texto(dm, "DATAINICIAL"), "01/02/2025");
  EXPECT_EQ(Texto(dm, "DATAADTO"), TnData::Hoje().ParaTextoBR());
  EXPECT_EQ(Texto(dm, "ORIGEMDADO"), "2");
  dm.Cancelar();
}

// An advance without tax is one open debt of movement 12; with tax also a
// tax row of origin 12 and code 561 in the advance's month; its due date is
// worked out before the post.
TEST_P(AdtoFeriasTeste, InclusaoGravaDebitoEIRRF) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"DATAADTO", "10/09/2025"},
                           {"VALORADTO", "300,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(dm.IRAdtoFerias(), "");
  EXPECT_EQ(Debitos(1), "12,10/09/2025,01/02/2025,10/09/2025,300.00,1,;");
  EXPECT_EQ(IRRF(1), "");
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"DATAADTO", "15/10/2025"},
                           {"VALORADTO", "1000,00"}, {"VALORIRRF", "50,00"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(dm.IRAdtoFerias(), "Ins");
  EXPECT_EQ(dm.DataVctoIRAdtoFerias(), "20/11/2025");
  EXPECT_EQ(Debitos(1),
            "12,10/09/2025,01/02/2025,10/09/2025,300.00,1,;12,15/10/2025,01/02/2025,15/10/2025,1000.00,1,;");
  EXPECT_EQ(IRRF(1), "1,01/10/2025,15/10/2025,1000.00,50.00,561,01/02/2025,15/10/2025,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESAFER, CODIGOFUNCCONTRFER, SEQRECIBOFERIAS FROM ADTOFERIAS WHERE "
                   "CODIGOFUNCCONTR = 1 AND DATAADTO = '2025-10-15'"),
            "1,1,1;");
}

// A change of the tax inserts, updates or deletes the tax row; the amount
// follows into the debt and the tax row.
TEST_P(AdtoFeriasTeste, AlteracaoAcompanhaOIRRF) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"DATAADTO", "15/10/2025"},
                           {"VALORADTO", "1000,00"}});
              dm.Gravar();
            }),
            "");
  struct Caso {
    const char* valor;
    const char* irrf;
    const char* marca;
    const char* linhasIRRF;
  } casos[] = {
      {"1000,00", "50,00", "Ins", "1,01/10/2025,15/10/2025,1000.00,50.00,561,01/02/2025,15/10/2025,1;"},
      {"1200,00", "60,00", "", "1,01/10/2025,15/10/2025,1200.00,60.00,561,01/02/2025,15/10/2025,1;"},
      {"1100,00", "60,00", "", "1,01/10/2025,15/10/2025,1100.00,60.00,561,01/02/2025,15/10/2025,1;"},
      {"1100,00", "0,00", "Del", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.valor) + " " + c.irrf);
    Localizar(dm, 1, "01/02/2025", "15/10/2025");
    ASSERT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Edit();
                DigitarCampo(dm, "VALORADTO", c.valor);
                DigitarCampo(dm, "VALORIRRF", c.irrf);
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(dm.IRAdtoFerias(), c.marca);
    EXPECT_EQ(IRRF(1), c.linhasIRRF);
    EXPECT_EQ(Linhas("SELECT CAST(VALORDEBITO AS VARCHAR(20)) FROM DEBITOFOLHA WHERE CODIGOFUNCCONTR = 1 AND "
                     "TIPOMOVIMENTO = 12"),
              std::string(c.valor).replace(std::string(c.valor).find(','), 1, ".") + ";");
  }
}

// A deletion takes the tax row, the debt and the advance's other open
// generated debts in its own save; a settled debt stays.
TEST_P(AdtoFeriasTeste, ExclusaoNaoDeixaNada) {
  auto& dm = Modulo();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2025"}, {"DATAADTO", "15/10/2025"},
                           {"VALORADTO", "1000,00"}, {"VALORIRRF", "50,00"}});
              dm.Gravar();
            }),
            "");
  auto debito = [this](int chave, int tipo, int situacao) {
    Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", chave}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                           {"TIPOMOVIMENTO", tipo}, {"DATAINICIALPERAQUIS", Data("01/02/2025")},
                           {"DATAADTO", Data("15/10/2025")}, {"VALORDEBITO", Dec("5.00")},
                           {"SITUACAODEBITO", situacao}});
  };
  debito(900001, 3, 1);  // an open generated debt of the advance
  debito(900002, 3, 2);  // a settled one
  Localizar(dm, 1, "01/02/2025", "15/10/2025");
  Responder({"Sim"});
  ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Adiantamento"); }), "");
  EXPECT_EQ(IRRF(1), "");
  EXPECT_EQ(Debitos(1), "");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CODIGOFUNCCONTR = 1 AND DATAADTO IS NOT NULL"),
            "900002;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ADTOFERIAS WHERE CODIGOFUNCCONTR = 1"), "0;");
}

// The demo's advance, saved on the screen by `db init --demo`: nothing left
// to do on the next upgrade.
TEST_P(AdtoFeriasTeste, OAdiantamentoDoBrunoNoDemo) {
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAADTO, CAST(VALORADTO AS VARCHAR(20)), CAST(VALORIRRF AS VARCHAR(20)), "
                   "ORIGEMDADO FROM ADTOFERIAS WHERE CODIGOEMPRESA = 1"),
            "03/06/2024,15/07/2025,500.00,0.00,2;");
  EXPECT_EQ(Debitos(2), "12,15/07/2025,03/06/2024,15/07/2025,500.00,1,;");
  EXPECT_EQ(IRRF(2), "");
  EXPECT_EQ(GravarAdtoFeriasDemonstracao(Conexao()), "");
}

// A deletion answered "Não" leaves the advance and every row of it.
TEST_P(AdtoFeriasTeste, ExclusaoRecusadaNaoTiraNada) {
  auto& dm = Modulo();
  Localizar(dm, 2, "03/06/2024", "15/07/2025");
  Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Adiantamento"); }), kCancelado);
  EXPECT_EQ(Debitos(2), "12,15/07/2025,03/06/2024,15/07/2025,500.00,1,;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ADTOFERIAS WHERE CODIGOFUNCCONTR = 2"), "1;");
}

// With the date filter after them, the advances of open periods are still
// listed; those of a paid period are not.
TEST_P(AdtoFeriasTeste, FiltroDeDataMantemPeriodosAbertos) {
  Semear("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                        {"DATAADTO", Data("10/05/2024")}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", Dec("10.00")},
                        {"ORIGEMDADO", 2}});
  Semear("ADTOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                        {"DATAADTO", Data("10/05/2025")}, {"SEQRECIBOFERIAS", 1}, {"VALORADTO", Dec("10.00")},
                        {"ORIGEMDADO", 2}});
  Contexto().SetarValorExternalVar("pDataAdto_MAIORIGUAL", "01/12/2025");
  auto& dm = Modulo();
  std::string listados;
  for (dm.nClientDataSet().First(); !dm.nClientDataSet().Eof(); dm.nClientDataSet().Next())
    listados += Texto(dm, "CODIGOFUNCCONTR") + " " + Texto(dm, "DATAADTO") + ";";
  EXPECT_EQ(listados, "1 10/05/2025;2 15/07/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(AdtoFeriasTeste);

}  // namespace
}  // namespace nRuvDMAdtoFerias_U_test
}  // namespace corvane
