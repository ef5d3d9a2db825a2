#include "nRuvDMBaseOutroContr_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMBaseOutroContr_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Contract 1 (Ana) with calculated IRRF items in the demo's March (period 1)
// and April (period 2) of 2025: the monthly IRRF (71, structure 98.03.01),
// the vacation IRRF base (168, 98.03.02) and the 13th-salary IRRF (73,
// 98.03.03), each with a base of its own.
class BaseOutroContrTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"BASEOUTROCONTR", "CALCULOEVENTO"});
    SelecionarDemo();
  }
  TnRuvDMBaseOutroContr& Modulo() { return Abrir<TnRuvDMBaseOutroContr>("TnRuvDMBaseOutroContr"); }
  void SemearEventos() {
    for (int periodo : {1, 2}) {
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 1},
                               {"CODIGOEVENTO", 71}, {"BASEEVENTO", fw::teste::Dec("3000.00")}, {"ORIGEMDADO", 1}});
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 1},
                               {"CODIGOEVENTO", 168}, {"BASEEVENTO", fw::teste::Dec("100.00")}, {"ORIGEMDADO", 1}});
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 1},
                               {"CODIGOEVENTO", 73}, {"BASEEVENTO", fw::teste::Dec("200.00")}, {"ORIGEMDADO", 1}});
    }
  }
  void SemearBase(int contrato, const char* inicial, const char* final_, const char* irrfMensal = "0") {
    Semear("BASEOUTROCONTR", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato},
                              {"COMPETINICIAL", fw::teste::Data(inicial)}, {"COMPETFINAL", fw::teste::Data(final_)},
                              {"IRRFBASEMENSAL", fw::teste::Dec(irrfMensal)}, {"ORIGEMDADO", 2}});
  }
  // The bases of events 71, 73 and 168 in one period.
  std::string Bases(int periodo) {
    return Linhas("SELECT CODIGOEVENTO, CAST(BASEEVENTO AS NUMERIC(18,2)) FROM CALCULOEVENTO WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " ORDER BY CODIGOEVENTO");
  }
  std::string Ranges() {
    return Linhas("SELECT CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL FROM BASEOUTROCONTR ORDER BY 1, 2");
  }
  static bool Ir(TnDMClientDataSet& dm, int contrato, const char* inicial) {
    dm.AtualizarRegistro("");
    return dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPETINICIAL",
                                      {TnValor(contrato), TnValor(fw::teste::Data(inicial))});
  }
  static std::string Inserir(TnRuvDMBaseOutroContr& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static std::string Alterar(TnRuvDMBaseOutroContr& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      dm.nClientDataSet().Edit();
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
};

TEST_P(BaseOutroContrTeste, ClassesNoMenu) {
  const TnFatosEsperados casos[] = {
      {"TnRuvDMBaseOutroContr", menu::kCalculoFolha.caminho.data(), kCaptionBaseOutroContr, 75,
       TnDireitoClasse::Proprio},
      {"TnRuvDCBaseOutroContr", menu::kConsultaCalculoFolha.caminho.data(), kCaptionConsultaBaseOutroContr, 70,
       TnDireitoClasse::NaoControlado},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ConferirFatos(c).PegarVerificaSelecao(), "CodigoEmpresa;CompetFinal_MAIORIGUAL;DataDem_MAIORIGUAL")
        << c.classe;
  EXPECT_EQ(Abrir("TnRuvDMBaseOutroContr").PegarTipoObjeto(), 1);
  EXPECT_EQ(Abrir("TnRuvDCBaseOutroContr").PegarTipoObjeto(), 2);
}

// The ranges of a contract only grow at the end, each ending the one before
// it; the final competence is never before the initial one.
TEST_P(BaseOutroContrTeste, OrdemDosRanges) {
  SemearBase(1, "01/04/2025", "01/12/2025");
  auto& dm = Modulo();
  const struct {
    const char* inicial;
    const char* final_;
    const char* erro;
  } casos[] = {
      {"03/2025", "12/2025", kMsgCompetenciaMenorUltima},
      {"06/2025", "05/2025", "COMPETINICIAL: Competência Final menor que Inicial."},
      {"06/2025", "06/2025", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicial);
    EXPECT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", c.inicial}, {"COMPETFINAL", c.final_}}),
              c.erro);
  }
  // The earlier range now ends in May; the previous row of the screen shows it.
  EXPECT_EQ(Ranges(), "1,01/04/2025,01/05/2025;1,01/06/2025,01/06/2025;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPETINICIAL",
                                         {TnValor(1), TnValor(fw::teste::Data("01/04/2025"))}));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("COMPETFINAL").ComoData(), fw::teste::Data("01/05/2025"));
  // A range that a later one follows is not edited.
  EXPECT_EQ(Alterar(dm, {{"COMPETFINAL", "07/2025"}}), kMsgCompetenciaMenorUltima);
  EXPECT_EQ(Ranges(), "1,01/04/2025,01/05/2025;1,01/06/2025,01/06/2025;");
  // Another contract's ranges do not count.
  EXPECT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "2"}, {"COMPETINICIAL", "01/2025"}, {"COMPETFINAL", "12/2025"}}), "");
}

// The vacation INSS is the monthly one's copy, and cannot be typed.
TEST_P(BaseOutroContrTeste, INSSFeriasIgualMensal) {
  auto& dm = Modulo();
  EXPECT_FALSE(dm.CampoEditavel("INSSBASEFERIAS"));
  EXPECT_FALSE(dm.CampoEditavel("INSSRETIDOFERIAS"));
  ASSERT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "04/2025"}, {"COMPETFINAL", "12/2025"},
                         {"INSSBASEMENSAL", "1.000,00"}, {"INSSRETIDOMENSAL", "75,00"}}),
            "");
  ASSERT_TRUE(Ir(dm, 1, "01/04/2025"));
  EXPECT_EQ(Alterar(dm, {{"INSSBASEMENSAL", "1.200,00"}}), "");
  EXPECT_EQ(Linhas("SELECT INSSBASEMENSAL, INSSBASEFERIAS, INSSRETIDOMENSAL, INSSRETIDOFERIAS, ORIGEMDADO "
                   "FROM BASEOUTROCONTR"),
            "1200.00,1200.00,75.00,75.00,2;");
}

// Inserting, changing and deleting a range moves the IRRF bases of the
// calculated items of its competences, each by its own structure's base.
TEST_P(BaseOutroContrTeste, AjustaBasesDosEventosCalculados) {
  SemearEventos();
  auto& dm = Modulo();
  auto& roteiro = Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "04/2025"}, {"COMPETFINAL", "12/2025"},
                         {"IRRFBASEMENSAL", "1.000,00"}}),
            "");
  EXPECT_EQ(Bases(1), "71,3000.00;73,200.00;168,100.00;");
  EXPECT_EQ(Bases(2), "71,4000.00;73,200.00;168,100.00;");
  ASSERT_TRUE(Ir(dm, 1, "01/04/2025"));
  ASSERT_EQ(Alterar(dm, {{"IRRFBASEMENSAL", "1.500,00"}}), "");
  EXPECT_EQ(Bases(2), "71,4500.00;73,200.00;168,100.00;");
  ASSERT_TRUE(Ir(dm, 1, "01/04/2025"));
  ASSERT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionBaseOutroContr); }), "");
  EXPECT_EQ(Bases(2), "71,3000.00;73,200.00;168,100.00;");
  EXPECT_EQ(Ranges(), "");
  std::vector<std::string> perguntas;
  for (const TnPergunta& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
  EXPECT_EQ(perguntas, (std::vector<std::string>(3, kMsgAjustarBasesIRRF)));
}

// "Não" keeps the row and the items as they were; without calculated items
// in the range nothing is asked.
TEST_P(BaseOutroContrTeste, NaoCancelaESemEventosNaoPergunta) {
  SemearEventos();
  SemearBase(1, "01/04/2025", "01/12/2025", "1000.00");
  auto& dm = Modulo();
  Responder({"Não", "Não"});
  ASSERT_TRUE(Ir(dm, 1, "01/04/2025"));
  EXPECT_EQ(Alterar(dm, {{"IRRFBASEMENSAL", "1.500,00"}}), kMsgCanceladoBaseOutroContr);
  ASSERT_TRUE(Ir(dm, 1, "01/04/2025"));
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando(kCaptionBaseOutroContr); }), kMsgCanceladoBaseOutroContr);
  EXPECT_EQ(Linhas("SELECT IRRFBASEMENSAL FROM BASEOUTROCONTR"), "1000.00;");
  EXPECT_EQ(Bases(2), "71,3000.00;73,200.00;168,100.00;");
  // A range with no calculated item: no question (none is left to answer).
  Responder({});
  EXPECT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "2"}, {"COMPETINICIAL", "04/2025"}, {"COMPETFINAL", "12/2025"},
                         {"IRRFBASEMENSAL", "800,00"}}),
            "");
}

// A new range that shortens the earlier one takes the earlier range's bases
// off the competences it no longer covers, and gives them its own.
TEST_P(BaseOutroContrTeste, RangeAnteriorEncurtadoDeixaSuasCompetencias) {
  SemearEventos();
  auto& dm = Modulo();
  Responder({"Sim", "Sim"});
  ASSERT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "03/2025"}, {"COMPETFINAL", "12/2025"},
                         {"IRRFBASEMENSAL", "1.000,00"}, {"IRRFBASE13", "50,00"}}),
            "");
  EXPECT_EQ(Bases(1), "71,4000.00;73,250.00;168,100.00;");
  EXPECT_EQ(Bases(2), "71,4000.00;73,250.00;168,100.00;");
  ASSERT_EQ(Inserir(dm, {{"CODIGOFUNCCONTR", "1"}, {"COMPETINICIAL", "04/2025"}, {"COMPETFINAL", "12/2025"},
                         {"IRRFBASEMENSAL", "200,00"}, {"IRRFBASEFERIAS", "10,00"}}),
            "");
  EXPECT_EQ(Ranges(), "1,01/03/2025,01/03/2025;1,01/04/2025,01/12/2025;");
  EXPECT_EQ(Bases(1), "71,4000.00;73,250.00;168,100.00;");
  EXPECT_EQ(Bases(2), "71,3200.00;73,200.00;168,110.00;");
}

// The statements on their own: the count of the three structures in a
// range, and the adjustment of one structure's bases.
TEST_P(BaseOutroContrTeste, ContagemEAjusteDosEventos) {
  SemearEventos();
  const struct {
    const char* de;
    const char* ate;
    std::int64_t eventos;
  } casos[] = {{"01/03/2025", "01/03/2025", 3}, {"01/03/2025", "01/04/2025", 6}, {"01/05/2025", "01/12/2025", 0}};
  for (const auto& c : casos)
    EXPECT_EQ(ContarEventosIRRFBaseOutroContr(1, 1, fw::teste::Data(c.de), fw::teste::Data(c.ate)), c.eventos) << c.de;
  EXPECT_EQ(ContarEventosIRRFBaseOutroContr(1, 2, fw::teste::Data("01/03/2025"), fw::teste::Data("01/04/2025")), 0);
  AjustarBaseEventosIRRFBaseOutroContr(1, 1, fw::teste::Data("01/04/2025"), fw::teste::Data("01/04/2025"), "98.03.02",
                                       fw::teste::Dec("12.34"), -1);
  EXPECT_EQ(Bases(1), "71,3000.00;73,200.00;168,100.00;");
  EXPECT_EQ(Bases(2), "71,3000.00;73,200.00;168,87.66;");
  // Positional, in the order of the named statements.
  SemearBase(1, "01/03/2025", "01/12/2025");
  EXPECT_EQ(ExecutarSQL(kSQLBaseOutroContr02, TnParametros{1, 1, fw::teste::Data("01/02/2025")})->RecordCount(), 1);
  EXPECT_EQ(ExecutarSQL(kSQLBaseOutroContr02, TnParametros{1, 1, fw::teste::Data("01/03/2025")})->RecordCount(), 0);
  ExecutarSQLDireto(kSQLBaseOutroContrUpd, TnParametros{fw::teste::Data("01/05/2025"), 1, 1, fw::teste::Data("01/12/2025"),
                                                        fw::teste::Data("01/06/2025")});
  EXPECT_EQ(Ranges(), "1,01/03/2025,01/05/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(BaseOutroContrTeste);

// The demo's worker with another contract has its bases from 04/2025: INSS
// 1.000,00 with 75,00 withheld (7,5%, the first 2025 bracket), the vacation
// INSS the same.
class BaseOutroContrDemoTeste : public fw::teste::TnTesteModulo {};

TEST_P(BaseOutroContrDemoTeste, DemoTemBaseDoOutroContrato) {
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPETINICIAL, INSSBASEMENSAL, INSSRETIDOMENSAL, INSSBASEFERIAS, "
                   "INSSRETIDOFERIAS, IRRFBASEMENSAL FROM BASEOUTROCONTR"),
            "3,01/04/2025,1000.00,75.00,1000.00,75.00,0.00;");
}

TAVIREL_NOS_DOIS_MOTORES(BaseOutroContrDemoTeste);

}  // namespace
}  // namespace nRuvDMBaseOutroContr_U_test
}  // namespace corvane
