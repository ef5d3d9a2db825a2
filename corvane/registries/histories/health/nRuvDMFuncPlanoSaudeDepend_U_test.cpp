#include "nRuvDMFuncPlanoSaudeDepend_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncPlanoSaude_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncPlanoSaudeDepend_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Carla (contract 3) holds the demo's plan of operator 50 from 01/04/2025,
// her son Davi (dependant 1, with CPF) covered; Bruno (contract 2) a plan
// from 01/01/2025 and another from 01/02/2025, his mother Maria
// (dependant 1) on none yet.
class RuvDMFuncPlanoSaudeDependTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"CALCULOFUNCPLANOSAUDE"});
    for (const char* inicio : {"01/01/2025", "01/02/2025"})
      Semear("FUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                {"DATAINICIAL", Data(inicio)}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                {"DATAHORALCTO", TnDataHora(Data("01/01/2025"))}});
    SelecionarDemo();
  }
  void Dependente(int contrato, int codigo, TnData nascimento, const char* cpf, const char* ir = "0") {
    Semear("DEPENDENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", codigo},
                          {"NOMEDEPEND", "Dependente " + std::to_string(codigo)}, {"DATANASC", nascimento},
                          {"CPFDEPEND", cpf ? TnValor(cpf) : TnValor()}, {"EHDEPENDENTEIR", ir},
                          {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora(Data("01/01/2025"))}});
  }
  TnDMClientDataSet& Dependentes() { return Abrir(kClasseFuncPlanoSaudeDepend); }
  std::string Incluir(TnDMClientDataSet& dm, int contrato, const char* inicio, int dependente) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOFUNCCONTR", std::to_string(contrato)},
                   {"CODIGOOUTEMP", "50"},
                   {"DATAINICIAL", inicio},
                   {"CODIGODEPEND", std::to_string(dependente)},
                   {"VALOR", "10,00"}});
      dm.Gravar();
    });
  }
};

// Without a CPF in the dependants' registry a dependant of 12 or more cannot
// go on a plan; with one any age goes, and "000.000.000-00" is none.
TEST_P(RuvDMFuncPlanoSaudeDependTeste, CPFObrigatorioAos12Anos) {
  const TnData hoje = TnData::Hoje();
  const std::string cpf = std::string("CODIGODEPEND: ") + kMsgCPFDependentePlanoSaude;
  struct Caso {
    int codigo;
    TnData nascimento;
    const char* cpf;
    std::string erro;
  };
  const Caso casos[] = {
      {11, hoje.SomarAnos(-12).SomarDias(1), nullptr, ""},  // 11 years and 364 days
      {12, hoje.SomarAnos(-12), nullptr, cpf},
      {13, hoje.SomarAnos(-40), "000.000.000-00", cpf},
      {14, hoje.SomarAnos(-40), "529.982.247-25", ""},
  };
  auto& dm = Dependentes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    Dependente(2, c.codigo, c.nascimento, c.cpf, "1");
    EXPECT_EQ(Incluir(dm, 2, "01/02/2025", c.codigo), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOFUNCCONTR = 2 ORDER BY 1"), "11;14;");
}

// A plan type prices the dependant by the operator's table: the amounts are
// closed; clearing it, or 0, opens them again. The row shows the dependant's
// bracket amounts for his age on the plan's start.
TEST_P(RuvDMFuncPlanoSaudeDependTeste, TipoDePlanoFechaOsValores) {
  auto& dm = Dependentes();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGODEPEND", {TnValor(3), TnValor(1)}));
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORFAIXADEPENDENTE").ComoString(), "180.00");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORFAIXAEMPDEPENDENTE").ComoString(), "0.00");
  dm.nClientDataSet().Edit();
  struct Caso {
    const char* tipo;
    bool abertos;
  };
  for (const Caso& c : {Caso{"1", false}, Caso{"", true}, Caso{"1", false}, Caso{"0", true}}) {
    SCOPED_TRACE(c.tipo);
    DigitarCampo(dm, "CODIGOTIPOPLANOSAUDE", c.tipo);
    EXPECT_EQ(dm.EstadoCampo("VALOR").enabled, c.abertos);
    EXPECT_EQ(dm.EstadoCampo("VALORBENFEMP").enabled, c.abertos);
  }
  dm.Cancelar();
}

// A dependant who is not an income-tax dependant, put on a plan, records the
// worker's S-2205 dated the plan row's start, in the row's save; an
// income-tax dependant or a change records none.
TEST_P(RuvDMFuncPlanoSaudeDependTeste, S2205DoDependenteQueNaoEhDeIR) {
  InstalarCamadaESocialReal(Contexto());
  Esvaziar({"ESOCIALDADOSS2205", "ESOCIALTRANSACAO"});
  Dependente(2, 5, Data("10/10/2015"), "529.982.247-25", "0");
  Dependente(2, 6, Data("10/10/2016"), "111.444.777-35", "1");
  auto& dm = Dependentes();
  ASSERT_EQ(Incluir(dm, 2, "01/02/2025", 5), "");
  ASSERT_EQ(Incluir(dm, 2, "01/02/2025", 6), "");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGODEPEND", {TnValor(2), TnValor(5)}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOR", "12,00");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.DATAINICIOVALIDADE, D.CODIGOFUNCCONTR FROM ESOCIALTRANSACAO T "
                   "JOIN ESOCIALDADOSS2205 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                   "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"),
            "S-2205,01/02/2025,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, VALOR FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOFUNCCONTR = 2 ORDER BY 1"),
            "5,12.00;6,10.00;");
}

// Only the latest plan row's dependants go.
TEST_P(RuvDMFuncPlanoSaudeDependTeste, ExclusaoSoDaUltimaLinhaDoPlano) {
  Dependente(2, 5, Data("10/10/2015"), "529.982.247-25", "1");
  for (const char* inicio : {"01/01/2025", "01/02/2025"})
    Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOOUTEMP", 50},
                                    {"DATAINICIAL", Data(inicio)}, {"CODIGODEPEND", 5}, {"VALOR", Dec("1")},
                                    {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                    {"DATAHORALCTO", TnDataHora(Data("02/01/2025"))}});
  auto& dm = Dependentes();
  auto excluir = [&](const char* inicio) {
    dm.Refresh();
    if (!dm.nClientDataSet().Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(2), TnValor(Data(inicio))}))
      return std::string("(linha não encontrada)");
    return Erro(dm, [&] {
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  };
  EXPECT_EQ(excluir("01/01/2025"), kMsgPlanoSaudeCompetenciasSuperiores);
  EXPECT_EQ(excluir("01/02/2025"), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOFUNCCONTR = 2"), "01/01/2025;");
}

// The dependant's lookup offers the row's contract's dependants only.
TEST_P(RuvDMFuncPlanoSaudeDependTeste, LookupDosDependentesDoContrato) {
  auto& dm = Dependentes();
  dm.nClientDataSet().Append();
  dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").DefinirValor(3);
  EXPECT_EQ(dm.FiltroLookup("CODIGODEPEND"), " (CODIGOFUNCCONTR = 3)");
  std::string filtro = "CODIGOEMPRESA = 1";
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("CODIGODEPEND"), filtro);
  EXPECT_EQ(filtro, "CODIGOEMPRESA = 1 AND ( CODIGOFUNCCONTR = 3) ");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPlanoSaudeDependTeste);

}  // namespace
}  // namespace nRuvDMFuncPlanoSaudeDepend_U_test
}  // namespace corvane
