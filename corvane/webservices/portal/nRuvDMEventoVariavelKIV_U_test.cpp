/*
 * Checks the variable-entry module from its plain functions up to complete saves. The first two
 * tests need no database: they call the period filter and the duplicate resolution directly. The
 * others share a fixture that empties the entries, seeds four pay items and types rows through the
 * opened module, then compare the stored rows as one text. Questions to the person are answered by
 * scripted replies, which also record what was asked.
 */
#include "nRuvDMEventoVariavelKIV_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nResolucaoDuplicadosKiv_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {
namespace nRuvDMEventoVariavelKIV_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The period lookup from the first day of the previous month on.
TEST(EventoVariavelKIVFiltro, PeriodosDesdeOMesAnterior) {
  struct Caso {
    const char* filtro;
    const char* hoje;
    const char* esperado;
  };
  // The cases cover a blank filter, a day 31 whose previous month is shorter, and a January that
  // goes back into the previous year.
  for (const Caso& c : {Caso{"", "15/03/2025", " (COMPET >= '2025-02-01')"},
                        Caso{"CODIGOEMPRESA = 1", "31/03/2025", "CODIGOEMPRESA = 1 AND (COMPET >= '2025-02-01')"},
                        Caso{"", "10/01/2026", " (COMPET >= '2025-12-01')"}})
    EXPECT_EQ(FiltroPeriodosKiv(c.filtro, Data(c.hoje)), c.esperado) << c.hoje;
}

// The statements each action gives for three entries of one group and one
// entry of another pay item.
TEST(EventoVariavelKIVDuplicados, AcoesDaConfiguracao) {
  // Company, period, contract and reference are the same in all entries, so the pay item alone
  // separates the groups.
  const auto l = [](int seq, int evento, const char* valor) {
    return TnLancamentoKiv{.empresa = 1, .periodo = 1, .seq = seq, .contrato = 1, .evento = evento,
                           .valor = Dec(valor), .referencia = Dec("0")};
  };
  const std::vector<TnLancamentoKiv> linhas{l(1, 10, "10"), l(2, 10, "20"), l(3, 11, "5"), l(4, 10, "30")};
  // Writes a deletion as "D" and the SEQ, and an update as "U", the new value, "/" and the SEQ.
  // The command holds an index into linhas, not a SEQ, so index 3 is shown as 4.
  const auto descrever = [&](int acao) {
    std::string r;
    for (const TnComandoDuplicadoKiv& c : ResolverDuplicadosKiv(linhas, acao))
      r += (c.excluir ? "D" : "U" + c.valor.ParaTexto() + "/") + std::to_string(linhas[c.linha].seq) + ";";
    return r;
  };
  // Action 1 keeps the first entry of the group, 2 the last and 3 none; 4 keeps the first with the
  // sum, 10 + 20 + 30 = 60. Actions 5 and 0 change nothing. SEQ 3 never appears because its item
  // has a single entry.
  EXPECT_EQ(descrever(1), "D2;D4;");
  EXPECT_EQ(descrever(2), "D1;D2;");
  EXPECT_EQ(descrever(3), "D1;D2;D4;");
  EXPECT_EQ(descrever(4), "D2;D4;U60/1;");
  EXPECT_EQ(descrever(5), "");
  EXPECT_EQ(descrever(0), "");
}

// Demo period 1 is March 2025; Ana is contract 1. The portal offers 4990
// (by value), 4991 (by hours), 4992 and 4993 (days, procedures 36 and 2).
class EventoVariavelKIVTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be tested here before
    // the database is touched.
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gHoraCent", "0");
    Esvaziar({"EVENTOVARIAVEL"});
    ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO <> 1");
    struct Item {
      int codigo, proced, refer;
    };
    int seq = 10;
    // The last two items differ only in their procedure, which shows that for day items the
    // procedure decides between reference and value.
    for (const Item& i : {Item{4990, 2, 2}, Item{4991, 2, 1}, Item{4992, 36, 4}, Item{4993, 2, 4}}) {
      Semear("EVENTO", {{"CODIGOEVENTO", i.codigo}, {"DESCREVENTO", "Item"}, {"CODIGOPROCED", i.proced},
                        {"REFEREVENTO", i.refer}, {"CODIGOESTRUT", std::string("01.03")}});
      Semear("EVENTOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", i.codigo}, {"SEQ", seq++}});
    }
  }
  TnDMClientDataSet& Modulo() { return Abrir("TnRuvDMEventoVariavelKIV"); }
  // Destroys the module, so the next call of Modulo opens a new one that reads the table again.
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoVariavelKIV"); }
  // Company and period are not typed; they have to come from the selection made in SetUp.
  static TnParesCampo Campos(const char* evento, const char* texto) {
    return {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", evento}, {"ReferValor", texto}};
  }
  // Gives an empty text when the entry was saved, else the error message.
  std::string Incluir(const char* evento, const char* texto) {
    TnDMClientDataSet& dm = Modulo();
    return Erro(dm, [&] {
      Digitar(dm, Campos(evento, texto));
      dm.Gravar();
    });
  }
  // Each row reads item, reference, value, origin and BUSCARULTVALORCALC, closed by a semicolon.
  // The final "7,0" in the expected texts is therefore kOrigemDadoKiv and the default set by
  // ConfigurarAutoValor.
  std::string Gravadas() {
    return Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, BUSCARULTVALORCALC FROM EVENTOVARIAVEL "
                  "ORDER BY SEQ");
  }
};

// The typed text goes to the reference or to the value as the pay item
// takes it; an hours item's reference is kept in minutes, as the engine
// reads it.
TEST_P(EventoVariavelKIVTeste, ReferenciaOuValor) {
  struct Caso {
    const char* evento;
    const char* texto;
    const char* gravada;
  };
  // 8 hours 30 give 8 * 60 + 30 = 510 minutes. In "1.234.56" the last point is the decimal one and
  // the first only groups thousands.
  const std::vector<Caso> casos{{"4991", "8,30", "4991,510.00,0.00,7,0;"}, {"4991", "8.30", "4991,510.00,0.00,7,0;"},
                                {"4990", "1.234,56", "4990,0.00,1234.56,7,0;"}, {"4990", "12.5", "4990,0.00,12.50,7,0;"},
                                {"4990", "1.234.56", "4990,0.00,1234.56,7,0;"}, {"4992", "3", "4992,3.00,0.00,7,0;"},
                                {"4993", "3", "4993,0.00,3.00,7,0;"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.texto);
    // Some cases repeat a pay item, and a row left from the case before would bring up the
    // repeated-entry question.
    Esvaziar({"EVENTOVARIAVEL"});
    EXPECT_EQ(Incluir(c.evento, c.texto), "");
    EXPECT_EQ(Gravadas(), c.gravada);
    Fechar();
  }
  EXPECT_EQ(Incluir("4990", "dez"), "ReferValor: Referência/Valor inválido: dez");
  EXPECT_EQ(Incluir("4990", ""), "ReferValor: O campo Referência/Valor é obrigatório");
}

// A second entry of the contract, period and pay item asks; ignored, nothing
// is saved; included, both stay. A stored entry saved again does not ask.
TEST_P(EventoVariavelKIVTeste, LancamentoIgualPergunta) {
  EXPECT_EQ(Incluir("4990", "10"), "");
  auto& ignorar = Responder({kBotaoIgnorarLancamento});
  // The message has no field name before it, as the cancellation is a plain runtime_error and not
  // an EnField.
  EXPECT_EQ(Incluir("4990", "20"), kMsgInsercaoCancelada);
  ASSERT_EQ(ignorar.Perguntas().size(), 1u);
  EXPECT_EQ(ignorar.Perguntas()[0].texto, kPerguntaLancamentoIgualKiv);
  // The order matters as much as the words, because the module reads position 0 as the choice to
  // keep the entry.
  EXPECT_EQ(ignorar.Perguntas()[0].legendas,
            (std::vector<std::string>{kBotaoIncluirNovoLancamento, kBotaoIgnorarLancamento}));
  EXPECT_EQ(Gravadas(), "4990,0.00,10.00,7,0;");
  Responder({kBotaoIncluirNovoLancamento});
  EXPECT_EQ(Incluir("4990", "20"), "");
  EXPECT_EQ(Gravadas(), "4990,0.00,10.00,7,0;4990,0.00,20.00,7,0;");
  Fechar();
  // No reply is prepared. The row still has a twin in the table, but it is edited and not
  // inserted, so the module must save it without asking.
  auto& nada = Responder({});
  TnDMClientDataSet& dm = Modulo();
  ASSERT_FALSE(dm.nClientDataSet().IsEmpty());
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "ReferValor", "15");
              dm.Gravar();
            }),
            "");
  EXPECT_TRUE(nada.Perguntas().empty());
}

// An item the company made inactive is refused.
TEST_P(EventoVariavelKIVTeste, EventoInativo) {
  // The inactive status starts on 01/01/2025, before the demo period of March 2025.
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4990}, {"DATAINICIAL", Data("01/01/2025")},
                       {"STATUS", 0}, {"IDETABRUBREXTERIOR", std::string("N")}});
  EXPECT_EQ(Incluir("4990", "10"), std::string("CODIGOEVENTO: ") + payroll::kMensagemEventoInativo);
  EXPECT_EQ(Gravadas(), "");
}

// After an import the entries 10, 20 and 30 of one contract, period and pay
// item are resolved as the company's configuration says.
TEST_P(EventoVariavelKIVTeste, DuplicadosAposImportacao) {
  struct Caso {
    TnValor acao;
    const char* gravadas;
  };
  // A null action gives the same sum as action 4, while the unknown action 7 leaves the three rows
  // as they came.
  for (const Caso& c : {Caso{4, "4990,60.00;"}, Caso{TnValor(), "4990,60.00;"}, Caso{1, "4990,10.00;"},
                        Caso{2, "4990,30.00;"}, Caso{3, ""}, Caso{7, "4990,10.00;4990,20.00;4990,30.00;"}}) {
    SCOPED_TRACE(c.acao.EhNulo() ? std::string("null") : c.acao.ComoString());
    Esvaziar({"EVENTOVARIAVEL"});
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET ACAOIMPORTACAOKIV = :A WHERE CODIGOEMPRESA = 1", {{"A", c.acao}});
    TnDMClientDataSet& dm = Modulo();
    // The import flag does two things here: it silences the question for the second and third
    // rows, and it lets the resolution run after the apply.
    dm.SetImportacao(true);
    EXPECT_EQ(Erro(dm, [&] {
                for (const char* valor : {"10", "20", "30"}) Digitar(dm, Campos("4990", valor));
                dm.Gravar();
              }),
              "");
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM EVENTOVARIAVEL ORDER BY SEQ"), c.gravadas);
    Fechar();
  }
}

// The period lookup's filter, the hidden columns and the pay-item lookup.
TEST_P(EventoVariavelKIVTeste, Configuracao) {
  TnDMClientDataSet& dm = Modulo();
  // Only the start of the condition is compared, because the date in it depends on the day the
  // test runs.
  EXPECT_NE(dm.FiltroLookup("CODIGOPERCALCULO").find("(COMPET >= '"), std::string::npos);
  for (const char* campo : {"REFEREVENTO", "VALOREVENTO", "SEQ", "BUSCARULTVALORCALC"})
    EXPECT_FALSE(dm.EstadoCampo(campo).visible) << campo;
  EXPECT_EQ(dm.GetDefinicao("CODIGOEVENTO").LinkLookupDataSetNome(), "TnRuvDCEventoKIVWeb");
  EXPECT_EQ(dm.GetDefinicao("CODIGOEVENTO").LinkLookupKeyFields(), "CODIGOEMPRESA;CODIGOEVENTO");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ReferValor").DisplayLabel, "Referência/Valor");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa;CodigoPerCalculo");
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOPERCALCULO;SEQ;CODIGOFUNCCONTR");
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so without this line the database
// tests would not run.
TAVIREL_NOS_DOIS_MOTORES(EventoVariavelKIVTeste);

}  // namespace
}  // namespace nRuvDMEventoVariavelKIV_U_test
}  // namespace corvane
