/*
 * Runs the preliminary admission record end to end against the demo company's data. Most tests
 * build a row with Nova, change a few fields with Por or DigitarCampo, save it through Gravar,
 * which turns the outcome into a string, and then read the table back with SQL. Others seed rows
 * directly, to stage an integrated record, a sent S-2190 or drafts waiting to be deleted.
 * Questions and messages go through the script that Responder installs, so it has to be in place
 * before the step that asks. The portal tests swap in a fake batch whose record of calls is static
 * and is emptied before each test.
 */
#include "nRuvDMFuncContratoPre_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "corvane/registries/company/nRuvDMTipoContrato_U.h"
#include "nAdmissaoTeste_U.h"
#include "nLoteKivAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMFuncContratoPre_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// The CPF that Nova fills in and that most staged rows share. A test that needs a second person
// overrides it with Por after Nova.
constexpr const char* kCPFNovo = "529.982.247-25";

// Fixture with the helpers for building, saving and counting preliminary records, shared by the
// portal fixture further down.
class RuvDMFuncContratoPreTeste : public teste::TnAdmissaoTeste {
 protected:
  // The class name picks the module, but the reference is to the base type, so the work-area twin
  // goes through the same helpers as the registry module.
  TnRuvDMFuncContratoPre& Preliminares(const char* classe = "TnRuvDMFuncContratoPre") {
    auto& dm = Abrir<TnRuvDMFuncContratoPre>(classe);
    dm.SetSemForm(true);
    dm.Refresh();
    return dm;
  }
  // The value is converted to the field's own type first, so callers can pass a plain number or
  // text; a null has nothing to convert and is assigned as it is. Tests that look at derived dates
  // or field states type with DigitarCampo instead.
  static void Por(TnDMClientDataSet& dm, const char* campo, const TnValor& valor) {
    TnField& f = dm.nClientDataSet().FieldByName(campo);
    f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
  }
  // A new record of the demo company with what the checks ask, not asking
  // for its S-2190.
  TnRuvDMFuncContratoPre& Nova(int contrato, const char* classe = "TnRuvDMFuncContratoPre") {
    auto& dm = Preliminares(classe);
    dm.nClientDataSet().Append();
    // Applied from top to bottom, with company and contract type first, so a later field such as
    // CATEGESOCIAL ends with the value given here even if choosing the type had filled it. The
    // registration follows the code: contract 9301 gets M9301, which keeps records with different
    // codes from clashing on it.
    const std::pair<const char*, TnValor> valores[] = {
        {"CODIGOEMPRESA", TnValor(1)},       {"CODIGOTIPOCONTR", TnValor(1)},
        {"CODIGOFUNCCONTR", TnValor(contrato)}, {"CPFFUNC", TnValor(kCPFNovo)},
        {"MATRICULAESOCIAL", TnValor("M" + std::to_string(contrato))}, {"GERARPRELIMINAR", TnValor("0")},
        {"NOMEFUNC", TnValor("Nova")},        {"DATANASC", TnValor(Data("23/07/1999"))},
        {"DATAADM", TnValor(Data("01/04/2026"))}, {"CATEGESOCIAL", TnValor(101)},
        {"CATEGORIA", TnValor("01")},         {"DIACONTREXP", TnValor(45)},
        {"DIAPRORROGCONTREXP", TnValor(45)},  {"CODIGOCARGO", TnValor(2)},
        {"TIPOSALARIO", TnValor(1)},          {"VALORSAL", TnValor(2000)},
        {"CODIGOSIND", TnValor(2)}};
    for (const auto& [campo, valor] : valores) Por(dm, campo, valor);
    return dm;
  }
  // "" saved, "abort" silently cancelled, else "FIELD: message".
  static std::string Gravar(TnDMClientDataSet& dm) {
    // The general handler must stay last: placed earlier, it would catch cancelled saves and field
    // refusals too, and their distinct results would be lost.
    try {
      dm.Gravar();
      return "";
    } catch (const EAbort&) {
      return "abort";
    } catch (const EnField& e) {
      return e.NomeCampo() + ": " + e.what();
    } catch (const std::exception& e) {
      // An error not tied to a field comes back as bare text, without a prefix, so it can't pass
      // for a field refusal or for a successful save.
      return e.what();
    }
  }
  // Filters by company and contract code only. The CPF is not part of it and integrated rows count
  // too, so 1 means exactly one row holds the code, whatever its state.
  int Preliminar(int contrato) {
    return Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
              std::to_string(contrato));
  }
};

// The checks of the record, case by case (the demo company's eSocial
// configuration starts on its own date: one day earlier asks).
TEST_P(RuvDMFuncContratoPreTeste, ChecagensDoRegistro) {
  // The start date is read from the configuration rather than written here, so the cases stay on
  // the limit if the demo data changes.
  const TnData inicio = bookkeeping::eSocialRuv().PegarCFGEmpresa(1).dataInicial;
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, TnValor>> valores;
    std::vector<std::string> respostas;
    std::string resultado;
    std::string pergunta;  // the start of the question asked, "" none
  };
  // The expected question ends with the configured start date on a line of its own, so it is
  // assembled from the date just read.
  const std::string msgS2190 = std::string(kMsgS2190AntesInicioESocial) + "\r\n" + inicio.ParaTextoBR();
  // Each case changes only what it needs on a valid record. An admission on the birth date itself
  // is refused, so equality is not enough. Category 102 with 31 + 30 gives 61 days, one over the
  // limit, and the refusal is reported on DATAADM although the days were what changed. Where a
  // question is asked, "Ok" to the S-2190 one and "Não" to the discontinued category both cancel
  // the save without an error, hence "abort".
  const std::vector<Caso> casos = {
      {"admissão no nascimento", {{"DATAADM", TnValor(Data("23/07/1999"))}}, {},
       std::string("DATAADM: ") + kMsgAdmissaoAntesNascimento, ""},
      {"S-2190 antes do início", {{"GERARPRELIMINAR", TnValor("1")}, {"DATAADM", TnValor(inicio.SomarDias(-1))}},
       {"Ok"}, "abort", msgS2190},
      {"102 com 31 + 30", {{"CATEGESOCIAL", TnValor(102)}, {"DIACONTREXP", TnValor(31)},
                           {"DIAPRORROGCONTREXP", TnValor(30)}}, {},
       std::string("DATAADM: ") + kMsgCategoria102SessentaDias, ""},
      {"107 descontinuada, Não", {{"CATEGESOCIAL", TnValor(107)}}, {"Não"}, "abort",
       std::string(kMsgCategoriaDescontinuada) + "31/12/2022\nDeseja continuar?"},
      {"contrato 1 já existe", {{"CODIGOFUNCCONTR", TnValor(1)}}, {},
       std::string("CODIGOFUNCCONTR: ") + kMsgCodigoContratoExiste, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Installed before the record is built, so that a question raised while fields are being set
    // would also find its answer. The reference is kept to read afterwards what was asked.
    auto& roteiro = Responder(c.respostas);
    auto& dm = Nova(9301);
    for (const auto& [campo, valor] : c.valores) Por(dm, campo, valor);
    EXPECT_EQ(Gravar(dm), c.resultado);
    if (!c.pergunta.empty()) {
      // Fatal on purpose: the next line reads the first question, which must exist.
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
    }
    // Drops the refused row so the next case starts from a fresh one.
    dm.Cancelar();
    EXPECT_EQ(Preliminar(9301), 0);
  }
}

// The accepted side of the same checks: 30 + 30 gives exactly 60 days and passes where 61 is
// refused, and "Sim" to the discontinued category lets the save go on.
TEST_P(RuvDMFuncContratoPreTeste, CasosQuePassam) {
  const TnData inicio = bookkeeping::eSocialRuv().PegarCFGEmpresa(1).dataInicial;
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, TnValor>> valores;
    std::vector<std::string> respostas;
  };
  const std::vector<Caso> casos = {
      {"S-2190 no início", {{"DATAADM", TnValor(inicio)}}, {}},
      {"102 com 30 + 30", {{"CATEGESOCIAL", TnValor(102)}, {"DIACONTREXP", TnValor(30)},
                           {"DIAPRORROGCONTREXP", TnValor(30)}}, {}},
      {"108 descontinuada, Sim", {{"CATEGESOCIAL", TnValor(108)}}, {"Sim"}},
  };
  // Incremented before each use, giving 9311, 9312 and 9313. These rows are really saved, so a
  // repeated code would be refused as already taken.
  int contrato = 9310;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Responder(c.respostas);
    auto& dm = Nova(++contrato);
    for (const auto& [campo, valor] : c.valores) Por(dm, campo, valor);
    EXPECT_EQ(Gravar(dm), "");
    EXPECT_EQ(Preliminar(contrato), 1);
    // Nova never sets CODIGOFUNCCONTRIX; the module has to fill it with the contract code by the
    // time the row is written.
    EXPECT_EQ(Um("SELECT CODIGOFUNCCONTRIX FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                 std::to_string(contrato)),
              contrato);
  }
}

// A contract code a staged admission holds is taken: the check refuses it,
// and the code another user took at save time is changed once to the next.
TEST_P(RuvDMFuncContratoPreTeste, CodigoDeOutroPreliminarNaoSeRepete) {
  // The second record gets another CPF and another registration, which leaves the contract code as
  // the only thing the two share, and so the only possible cause of the refusal.
  auto& dm = Nova(9320);
  ASSERT_EQ(Gravar(dm), "");
  auto& outra = Nova(9320);
  Por(outra, "CPFFUNC", TnValor("111.444.777-35"));
  Por(outra, "MATRICULAESOCIAL", TnValor("M9320B"));
  EXPECT_EQ(Gravar(outra), std::string("CODIGOFUNCCONTR: ") + kMsgCodigoContratoExiste);
  outra.Cancelar();
  // Code 9320 is held only by a preliminary row, so an answer of 9321 shows that the suggestion
  // takes staged admissions into account. The cancelled second record leaves no trace in it.
  EXPECT_EQ(bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(1), 9321);
}

// Salary type 2 takes the 2000 from Nova down to zero, locks the value and makes the description
// mandatory; going back to type 1 undoes the lock and the requirement.
TEST_P(RuvDMFuncContratoPreTeste, SalarioComissaoZeraValorEExigeDescricao) {
  auto& dm = Nova(9330);
  DigitarCampo(dm, "TIPOSALARIO", "2");
  // The enabled and required states come from the module's expressions, so they are evaluated
  // again after the typing and before they are read.
  dm.ReavaliarExpressoes();
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoDecimal(), TnDecimal(0));
  EXPECT_FALSE(dm.EstadoCampo("VALORSAL").enabled);
  EXPECT_TRUE(ds.FieldByName("DESCRSAL").Required);
  DigitarCampo(dm, "TIPOSALARIO", "1");
  dm.ReavaliarExpressoes();
  EXPECT_TRUE(dm.EstadoCampo("VALORSAL").enabled);
  EXPECT_FALSE(ds.FieldByName("DESCRSAL").Required);
  dm.Cancelar();
}

// The experience contract's end dates follow the days typed.
TEST_P(RuvDMFuncContratoPreTeste, FimDaExperienciaSegueOsDias) {
  auto& dm = Nova(9380);
  DigitarCampo(dm, "DIACONTREXP", "45");
  DigitarCampo(dm, "DIAPRORROGCONTREXP", "45");
  dm.ReavaliarExpressoes();
  auto& ds = dm.nClientDataSet();
  // The admission day counts as day one: 45 days from 01/04/2026 end on 15/05, that is, the
  // admission plus 44. The extension starts the day after, so its 45 days are added whole and end
  // on 29/06.
  EXPECT_EQ(ds.FieldByName("DATACONTREXP1").ComoData(), Data("15/05/2026"));
  EXPECT_EQ(ds.FieldByName("DATACONTREXP2").ComoData(), Data("29/06/2026"));
  EXPECT_EQ(Gravar(dm), "");
}

// Days typed stay typed: the end dates they give, a new admission date or a
// new contract type never clear them; only an end date typed apart from them
// does.
TEST_P(RuvDMFuncContratoPreTeste, DiasDigitadosDaExperienciaFicam) {
  // This type carries the same category values that Nova puts in the row, so switching to it
  // changes the type's code and nothing that would justify other days.
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 9104}, {"DESCRTIPOCONTR", std::string("Outro")},
                          {"TIPOCONTR", std::string("01")}, {"CATEGORIA", std::string("01")}, {"CATEGESOCIAL", 101}});
  auto& dm = Nova(9384);
  auto& ds = dm.nClientDataSet();
  // After each typing: the two periods' days and end dates.
  const auto conferir = [&ds](const char* quando, int dias1, int dias2, const char* fim1, const char* fim2) {
    SCOPED_TRACE(quando);
    EXPECT_EQ(ds.FieldByName("DIACONTREXP").ComoInteger(), dias1);
    EXPECT_EQ(ds.FieldByName("DIAPRORROGCONTREXP").ComoInteger(), dias2);
    EXPECT_EQ(ds.FieldByName("DATACONTREXP1").ComoData(), Data(fim1));
    // A null fim2 leaves the second end date unchecked, as in the 45 + 60 step, which looks at the
    // days and the first end date only.
    if (fim2) EXPECT_EQ(ds.FieldByName("DATACONTREXP2").ComoData(), Data(fim2));
  };
  DigitarCampo(dm, "DIACONTREXP", "30");
  DigitarCampo(dm, "DIAPRORROGCONTREXP", "60");
  conferir("30 + 60", 30, 60, "30/04/2026", "29/06/2026");
  // Typed again: the days stay and the end dates follow them.
  DigitarCampo(dm, "DIACONTREXP", "45");
  conferir("45 + 60", 45, 60, "15/05/2026", nullptr);
  DigitarCampo(dm, "DIAPRORROGCONTREXP", "30");
  // 15/05 plus 30 days is 14/06: the second end date is counted from the first, so changing either
  // period moves it.
  conferir("45 + 30", 45, 30, "15/05/2026", "14/06/2026");
  // A new admission date moves the end dates and keeps the days.
  DigitarCampo(dm, "DATAADM", "02/04/2026");
  // One day later at the admission moves both end dates by one day, while 45 and 30 stay.
  conferir("admissão 02/04/2026", 45, 30, "16/05/2026", "15/06/2026");
  // A new contract type runs the rules again and keeps the days.
  DigitarCampo(dm, "CODIGOTIPOCONTR", "9104");
  conferir("tipo 9104", 45, 30, "16/05/2026", "15/06/2026");
  DigitarCampo(dm, "CODIGOTIPOCONTR", "1");
  conferir("tipo 1", 45, 30, "16/05/2026", "15/06/2026");
  EXPECT_EQ(Gravar(dm), "");
  // Read from the table, because the days must survive the save as well as the typing.
  EXPECT_EQ(Um("SELECT DIACONTREXP FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9384"), 45);
  EXPECT_EQ(Um("SELECT DIAPRORROGCONTREXP FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9384"),
            30);
}

// An end date typed apart from the days clears the days it no longer
// follows.
TEST_P(RuvDMFuncContratoPreTeste, FimDigitadoLimpaOsDiasQueNaoSegue) {
  auto& dm = Nova(9385);
  auto& ds = dm.nClientDataSet();
  DigitarCampo(dm, "DIACONTREXP", "45");
  DigitarCampo(dm, "DIAPRORROGCONTREXP", "45");
  // Makes sure the date was derived from the days first; otherwise the typed date below would have
  // nothing to contradict.
  ASSERT_EQ(ds.FieldByName("DATACONTREXP1").ComoData(), Data("15/05/2026"));
  // 45 days lead to 15/05, so 20/05 no longer agrees with them. The days are emptied rather than
  // recalculated to 50, and the typed date stands.
  DigitarCampo(dm, "DATACONTREXP1", "20/05/2026");
  // Null and zero both count as cleared here.
  EXPECT_TRUE(ds.FieldByName("DIACONTREXP").EhNulo() || ds.FieldByName("DIACONTREXP").ComoInteger() == 0);
  EXPECT_EQ(ds.FieldByName("DATACONTREXP1").ComoData(), Data("20/05/2026"));
  dm.Cancelar();
}

// The work-area twin: an apprentice (category 103) admitted from 22/04/2024
// needs contract days; the salary description is kept trimmed.
TEST_P(RuvDMFuncContratoPreTeste, GemeoDaAreaDeTrabalhoChecaAprendizEAparaDescricao) {
  // Category 103 is placed on the contract type, which is where the twin's check has to find it.
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 9103}, {"DESCRTIPOCONTR", std::string("Aprendiz")},
                          {"TIPOCONTR", std::string("02")}, {"CATEGORIA", std::string("07")}, {"CATEGESOCIAL", 103}});
  // The twin offers the company's own contract types.
  if (Um("SELECT COUNT(*) FROM TIPOCONTRATOEMPRESA WHERE CODIGOEMPRESA = 1") > 0)
    Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOTIPOCONTR", 9103}});
  struct Caso {
    const char* admissao;
    int dias;
    std::string resultado;
  };
  // The same zero days are refused for an admission on 01/05/2024 and accepted for one on
  // 21/04/2024, the day before the rule starts. In the last case 30 days are enough even though
  // the extension stays at zero.
  const Caso casos[] = {{"01/05/2024", 0, std::string("DIACONTREXP: ") + kMsgDiasContratoAprendiz},
                        {"21/04/2024", 0, ""},
                        {"01/05/2024", 30, ""}};
  int contrato = 9390;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.admissao) + " " + std::to_string(c.dias));
    auto& dm = Nova(++contrato, "TnRuvDMFuncContratoPreAreaTrab");
    // Contracts 9391, 9392 and 9393 each get a different CPF, so no case meets the person of
    // another.
    Por(dm, "CPFFUNC", TnValor(contrato == 9391 ? "111.444.777-35" : contrato == 9392 ? "390.533.447-05" : kCPFNovo));
    Por(dm, "CODIGOTIPOCONTR", TnValor(9103));
    // Set after the type, so the row itself says 101. The refusal in the first case therefore
    // depends on the contract type's category, not on the row's.
    Por(dm, "CATEGESOCIAL", TnValor(101));
    Por(dm, "DATAADM", TnValor(Data(c.admissao)));
    // Replaces the 45 + 45 from Nova, which would satisfy the check in every case.
    Por(dm, "DIACONTREXP", TnValor(c.dias));
    Por(dm, "DIAPRORROGCONTREXP", TnValor(0));
    // Padded on both sides; the query after the save looks for the bare text and would miss a row
    // that kept its leading blanks.
    Por(dm, "DESCRSAL", TnValor("  salário  "));
    EXPECT_EQ(Gravar(dm), c.resultado);
    if (c.resultado.empty())
      EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE DESCRSAL = 'salário' AND CODIGOFUNCCONTR = " +
                   std::to_string(contrato)),
                1);
    else
      dm.Cancelar();
  }
}

// Once its S-2190 went out, what identifies the worker stays; the work-area
// twin keeps the admission's event too (the contract type's bond).
TEST_P(RuvDMFuncContratoPreTeste, S2190EnviadoFixaAIdentificacao) {
  Encenar(9385, TnValor(0), {}, "M9385", kCPFNovo, {{"CODIGOSIND", TnValor(2)}});
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 9385}, {"EVENTO", std::string("S-2190")},
                              {"STATUS", 8}, {"VERSAOLEIAUTEESOCIAL", 0}, {"OPERACAO", 1}});
  // Company, CPF, registration and contract repeat those of the staged row, since these are what
  // tie a sent S-2190 to it. If one differed, the event would not be found and the save would go
  // through.
  Semear("ESOCIALDADOSS2190", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 9385},
                               {"CPFFUNC", std::string(kCPFNovo)}, {"DATAADM", Data("01/04/2026")},
                               {"MATRICULAESOCIAL", std::string("M9385")}, {"CODIGOFUNCCONTR", 9385}});
  auto& dm = Preliminares();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", {TnValor(9385)}));
  ds.Edit();
  Por(dm, "NOMEFUNC", TnValor("Outro Nome"));
  // Only the name was changed, yet the refusal is reported on MATRICULAESOCIAL: one message on one
  // field covers all the locked fields.
  EXPECT_EQ(Gravar(dm), std::string("MATRICULAESOCIAL: ") + kMsgCamposS2190Enviado);
  dm.Cancelar();
}

// Deleting a record takes what it staged: both step rows, its XML and
// portability rows, its own wizard drafts and its portal drafts; another
// CPF's drafts stay.
TEST_P(RuvDMFuncContratoPreTeste, ExclusaoLevaOQueORegistroEncenou) {
  Encenar(9340, TnValor(0), {}, "", kCPFNovo);
  const TnData admissao = Data("01/04/2026");
  Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", std::string(kCPFNovo)}, {"DATAADM", admissao},
                                {"CODIGODEPEND", 1}, {"NOMEDEPEND", std::string("Filho")}});
  // Same company, admission date and dependant code as the draft above, so the CPF alone separates
  // them. A deletion that filtered by company and date would take this one too.
  Semear("DEPENDENTERASCUNHO", {{"CODIGOEMPRESA", 1}, {"CPFFUNC", std::string("111.444.777-35")},
                                {"DATAADM", admissao}, {"CODIGODEPEND", 1}, {"NOMEDEPEND", std::string("Outro")}});
  // Portal drafts are tied to the contract code, while the wizard's drafts are tied to CPF and
  // admission date, so the deletion has to find them in two different ways.
  Semear("DEPENDENTERASCUNHOKIV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 9340}, {"CODIGODEPEND", 1},
                                   {"NOMEDEPEND", std::string("Portal")}});
  auto& dm = Preliminares();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR", {TnValor(9340)}));
  dm.nClientDataSet().Delete();
  // Delete takes the row out of the dataset; it is this save that removes it from the table,
  // together with what it staged.
  dm.Gravar();
  EXPECT_EQ(Preliminar(9340), 0);
  for (const char* tabela : {"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "DEPENDENTERASCUNHOKIV"})
    EXPECT_EQ(Um(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9340"),
              0)
        << tabela;
  // The one left is the other CPF's draft. The count covers the whole company, so it relies on the
  // demo data having no wizard drafts of its own.
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DEPENDENTERASCUNHO WHERE CODIGOEMPRESA = 1"), 1);
}

// An integrated record: neither saved nor deleted.
TEST_P(RuvDMFuncContratoPreTeste, IntegradoNaoGravaNemExclui) {
  Encenar(9350, TnValor(0), {}, "", kCPFNovo, {{"INTEGRADOFUNCCONTRATO", TnValor("1")}});
  auto& dm = Abrir<TnRuvDMFuncContratoPre>("TnRuvDMFuncContratoPre");
  dm.SetSemForm(true);
  // Integrated rows leave the module's listings, so Preliminares would not bring this one up; a
  // query of its own loads it.
  dm.AbrirComSQL("SELECT T.*, CAST('' AS VARCHAR(70)) AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE T "
                 "WHERE T.CODIGOEMPRESA = 1 AND T.CODIGOFUNCCONTR = 9350",
                 {});
  auto& ds = dm.nClientDataSet();
  ASSERT_FALSE(ds.IsEmpty());
  EXPECT_EQ(TextoStatus(dm, "Integrado").texto, kTextoIntegrado);
  ds.Edit();
  Por(dm, "NOMEFUNC", TnValor("Outro Nome"));
  EXPECT_EQ(Gravar(dm), std::string("MATRICULAESOCIAL: ") + kMsgPreliminarIntegradoEdicao);
  dm.Cancelar();
  auto& roteiro = Responder({});
  // The refusal comes at the deletion itself, before any save: the message is shown and a silent
  // abort follows, so the row stays in the table.
  EXPECT_THROW(ds.Delete(), EAbort);
  ASSERT_FALSE(roteiro.Mensagens().empty());
  EXPECT_EQ(roteiro.Mensagens().back().texto, kMsgPreliminarIntegradoExclusao);
  EXPECT_EQ(Preliminar(9350), 1);
}

// A contract code taken at save time (the same key, by a record the check
// does not count): the next free code and one new try, the engine's
// refusal shown with the retry's line.
TEST_P(RuvDMFuncContratoPreTeste, ChaveDuplicadaTentaOProximoCodigo) {
  // Same company, code and CPF as the record built below, which is the whole primary key. Being
  // integrated, this row is not counted by the code check, so the clash only appears when the
  // database refuses the insert.
  Encenar(9360, TnValor(0), {}, "", kCPFNovo, {{"INTEGRADOFUNCCONTRATO", TnValor("1")}});
  auto& roteiro = Responder({});
  auto& dm = Nova(9360);
  EXPECT_EQ(Gravar(dm), "");
  // Leaves out the integrated row, which still holds 9360, so the result is the code the new
  // record ended up with.
  const int proximo = Um("SELECT MAX(CODIGOFUNCCONTR) FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND "
                         "INTEGRADOFUNCCONTRATO <> '1'");
  EXPECT_NE(proximo, 9360);
  // The retry must refresh the derived column along with the code; otherwise it would still carry
  // 9360.
  EXPECT_EQ(Um("SELECT CODIGOFUNCCONTRIX FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
               std::to_string(proximo)),
            proximo);
  ASSERT_FALSE(roteiro.Mensagens().empty());
  const std::string& aviso = roteiro.Mensagens().back().texto;
  // Only the retry line is looked for, after a line break, because the text before it comes from
  // the database engine and need not be the same on both.
  EXPECT_NE(aviso.find(std::string("\r\n") + kMsgNovaTentativaGravacao), std::string::npos) << aviso;
}

// A batch that writes down what it is given and answers as told.
struct TnLoteKivAdmissaoFalso : ITnSincronizaKivAdmissao {
  // Static because the module owns the batch that the factory creates and the test has no handle
  // on it. The list outlives each batch, and so has to be emptied between tests.
  static std::vector<TnAdmissao>& Recebidos() {
    static std::vector<TnAdmissao> r;
    return r;
  }
  static bool& Falha() {
    static bool f = false;
    return f;
  }
  std::vector<TnAdmissao> fila;
  void Add(const TnAdmissao& a) override { fila.push_back(a); }
  void Clear() override { fila.clear(); }
  int Count() const override { return static_cast<int>(fila.size()); }
  bool PodeSincronizar() const override { return !fila.empty(); }
  void Sincronizar(const TnTratarRetornoKivAdmissao& tratar) override {
    // Items reach the record here and not in Add, so an admission that was queued but never sent
    // does not count as reported.
    for (const auto& a : fila) Recebidos().push_back(a);
    // Emptied before the reply is handed over, so nothing is sent twice if the handler looks at
    // the queue again.
    fila.clear();
    tratar(Falha() ? "Portal fora do ar" : "OK", !Falha(), Falha() ? std::vector<std::string>{"Erro 1"}
                                                                    : std::vector<std::string>{});
  }
};

// Adds a fake portal to the fixture. The factory and the environment variable are process-wide, so
// TearDown must undo both or later tests would report to the fake.
class RuvDMFuncContratoPreKivTeste : public RuvDMFuncContratoPreTeste {
 protected:
  void SetUp() override {
    RuvDMFuncContratoPreTeste::SetUp();
    // A skip in the base SetUp does not leave this method by itself, so it has to be tested before
    // anything is installed.
    if (IsSkipped()) return;
    TnLoteKivAdmissaoFalso::Recebidos().clear();
    TnLoteKivAdmissaoFalso::Falha() = false;
    payroll::DefinirFabricaSincronizaKiv<TnAdmissao>([] { return std::make_unique<TnLoteKivAdmissaoFalso>(); });
    setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  }
  void TearDown() override {
    payroll::DefinirFabricaSincronizaKiv<TnAdmissao>(nullptr);
    unsetenv("TAVIREL_ENVIAR_KIV");
    RuvDMFuncContratoPreTeste::TearDown();
  }
};

// A new row and a changed name are reported once each; a save that changes
// nothing the portal keeps, an import, or an installation without a portal
// report nothing; a failed reply warns and the row stays saved.
TEST_P(RuvDMFuncContratoPreKivTeste, RelataAdmissoesNovasEAlteradas) {
  auto& dm = Nova(9370);
  ASSERT_EQ(Gravar(dm), "");
  ASSERT_EQ(TnLoteKivAdmissaoFalso::Recebidos().size(), 1u);
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos()[0].CodigoFuncContr, 9370);
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos()[0].NomeFunc, "Nova");
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos()[0].DataAdm, Data("01/04/2026"));
  auto& ds = dm.nClientDataSet();
  ds.Edit();
  // The salary is not among the data reported to the portal, so this save leaves the count at one.
  Por(dm, "VALORSAL", TnValor(2100));
  ASSERT_EQ(Gravar(dm), "");
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos().size(), 1u);
  TnLoteKivAdmissaoFalso::Falha() = true;
  // The warning about a failed reply waits for an answer, so one is scripted before the save that
  // triggers it.
  auto& roteiro = Responder({"OK"});
  ds.Edit();
  Por(dm, "NOMEFUNC", TnValor("Nova Silva"));
  ASSERT_EQ(Gravar(dm), "");
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos().size(), 2u);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  // The warning joins the fixed introduction, the portal's reply and, on a new line, the error it
  // listed.
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            std::string(kMsgRetornoSincronizacaoKivAdmissao) + "Portal fora do ar\r\nErro 1");
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATOPRE WHERE NOMEFUNC = 'Nova Silva'"), 1);
  unsetenv("TAVIREL_ENVIAR_KIV");
  auto& outra = Nova(9371);
  Por(outra, "CPFFUNC", TnValor("111.444.777-35"));
  ASSERT_EQ(Gravar(outra), "");
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos().size(), 2u);
  // Switched back on so that the silence of the next save can only come from the import flag and
  // not from a missing portal.
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  auto& importada = Nova(9372);
  importada.SetImportacao(true);
  Por(importada, "CPFFUNC", TnValor("390.533.447-05"));
  ASSERT_EQ(Gravar(importada), "");
  EXPECT_EQ(TnLoteKivAdmissaoFalso::Recebidos().size(), 2u);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoPreTeste);
// A parameterised suite runs nothing until it is instantiated, so the derived fixture needs a line
// of its own.
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoPreKivTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoPre_U_test
}  // namespace corvane
