#include "nSalarioContratoProf_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFuncContratoProf_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nSalarioContratoProf_U_test {

using namespace fw;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Bruno (company 1, contract 2, admitted 03/06/2024) as a teacher: his salary
// history is emptied, or left with one monthly row of 01/07/2024.
class SalarioContratoProfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCSALARIOPROF", "FUNCCONTRATOPROF", "PROFTIPOAULA"});
    Conexao().Executar("DELETE FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    for (int tipo : {1, 2})
      Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", tipo}, {"DESCRPROFTIPOAULA", "Tipo"},
                              {"INSALUBRE", "0"}});
  }
  TnRuvDMFuncContratoProf& Contratos() { return Abrir<TnRuvDMFuncContratoProf>("TnRuvDMFuncContratoProf"); }
  std::string Inserir(TnRuvDMFuncContratoProf& dm, const char* tipo, const char* inicio, const char* fim = "") {
    return Erro(dm, [&] {
      auto& ds = dm.nClientDataSet();
      ds.Append();
      TnParesCampo campos{{"CODIGOEMPRESA", "1"},    {"CODIGOFUNCCONTR", "2"},   {"CODIGOPROFTIPOAULA", tipo},
                          {"DATAINICIAL", inicio},   {"QTDEHORADIURNA", "20:00"}, {"QTDEHORANOTURNA", "0"},
                          {"CODIGOMOTIVO", "1"}};
      if (*fim) campos.push_back({"DATAFINAL", fim});
      for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
      ds.Post();
      dm.Gravar();
    });
  }
  std::string Salarios() {
    return Linhas("SELECT DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 2 ORDER BY DATAINICIAL, SEQ");
  }
  std::string Valores() {
    return Linhas("SELECT DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF WHERE "
                  "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 ORDER BY DATAINICIAL, CODIGOPROFTIPOAULA, "
                  "SEQFUNCSALARIO");
  }
  void SalarioMensal(const char* data, const char* valor) {
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data(data)}, {"SEQ", 1},
                           {"CODIGOMOTIVO", 1}, {"TIPOSALARIO", 1}, {"VALORSAL", Dec(valor)},
                           {"SALCARNE", Dec("0")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1}});
  }

  void Gravar(int tipo, const char* inicio, const char* valor) {
    GravarSalarioContratoProf(Conexao(), {1, 2, tipo, Data(inicio)}, Dec(valor), 1);
  }
};

// Without salary history: a type-3 row of zero values and the class value
// with sequence 1; a second class type on the same date shares the row,
// which goes with the second removal only.
TEST_P(SalarioContratoProfTeste, PrimeiraLinhaSemHistoricoECompartilhada) {
  Gravar(1, "01/08/2024", "30");
  EXPECT_EQ(Salarios(), "01/08/2024,1,3,0.00;");
  EXPECT_EQ(Valores(), "01/08/2024,1,1,30.00;");
  Gravar(2, "01/08/2024", "35");
  EXPECT_EQ(Salarios(), "01/08/2024,1,3,0.00;");
  EXPECT_EQ(Valores(), "01/08/2024,1,1,30.00;01/08/2024,1,2,35.00;");
  RemoverSalarioContratoProf(Conexao(), {1, 2, 1, Data("01/08/2024")});
  EXPECT_EQ(Salarios(), "01/08/2024,1,3,0.00;");
  EXPECT_EQ(Valores(), "01/08/2024,1,2,35.00;");
  RemoverSalarioContratoProf(Conexao(), {1, 2, 2, Data("01/08/2024")});
  EXPECT_EQ(Salarios(), "");
  EXPECT_EQ(Valores(), "");
}

// After an existing salary date the row is copied to the new date; on an
// existing date only the class value is written, over the greatest sequence.
TEST_P(SalarioContratoProfTeste, CopiaDoSalarioAnteriorOuSoOValor) {
  SalarioMensal("01/07/2024", "3000");
  Gravar(1, "01/09/2024", "30");
  EXPECT_EQ(Salarios(), "01/07/2024,1,1,3000.00;01/09/2024,1,1,3000.00;");
  EXPECT_EQ(Valores(), "01/09/2024,1,1,30.00;");
  Gravar(2, "01/07/2024", "35");
  Gravar(2, "01/07/2024", "36");
  EXPECT_EQ(Salarios(), "01/07/2024,1,1,3000.00;01/09/2024,1,1,3000.00;");
  EXPECT_EQ(Valores(), "01/07/2024,1,2,36.00;01/09/2024,1,1,30.00;");
}

// The module's save writes the salary row inside its own apply, and its
// deletion removes it.
TEST_P(SalarioContratoProfTeste, SalvarEExcluirPeloModulo) {
  auto& dm = Contratos();
  EXPECT_EQ(Inserir(dm, "1", "01/08/2024"), "");
  EXPECT_EQ(Salarios(), "01/08/2024,1,3,0.00;");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOPROFTIPOAULA", TnValores{TnValor(2), TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Salarios(), "");
}

// The class value typed on an inserted row, as the command line and the web
// client type it, is written with the row's salary; on an edit it cannot be
// typed, and changing only the hours leaves the class values as they are.
TEST_P(SalarioContratoProfTeste, ValorAulaDigitadoNaInsercao) {
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"CODIGOPROFTIPOAULA", "1"},
                                   {"DATAINICIAL", "01/08/2024"}, {"QTDEHORADIURNA", "20:00"},
                                   {"QTDEHORANOTURNA", "0"}, {"CODIGOMOTIVO", "1"}, {"ValorAula", "30,00"}});
            }),
            "");
  EXPECT_EQ(Valores(), "01/08/2024,1,1,30.00;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ValorAula").ComoDecimal(), Dec("30"));
  const TnParesCampo chave{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"CODIGOPROFTIPOAULA", "1"},
                           {"DATAINICIAL", "01/08/2024"}};
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, chave, {{"ValorAula", "40,00"}}); }), "");
  dm.Cancelar();
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, chave, {{"QTDEHORADIURNA", "10:00"}}); }), "");
  EXPECT_EQ(Valores(), "01/08/2024,1,1,30.00;");
}

// The class value in force: a future open row at its start, a started open
// row today, a closed row at its end.
TEST_P(SalarioContratoProfTeste, ValorAulaVigente) {
  for (const auto& [data, valor] : {std::pair{"01/01/2025", "30"}, {"01/03/2025", "32"}, {"01/06/2025", "34"}})
    Semear("FUNCSALARIOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data(data)},
                               {"SEQFUNCSALARIO", 1}, {"CODIGOPROFTIPOAULA", 1}, {"VALORAULA", Dec(valor)},
                               {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 1}});
  const TnData hoje = Data("15/04/2025");
  struct Caso {
    const char *inicio, *fim, *valor;
  };
  const Caso casos[] = {{"01/06/2025", "", "34.00"},
                        {"01/01/2025", "", "32.00"},
                        {"01/01/2025", "31/01/2025", "30.00"},
                        {"01/01/2024", "31/12/2024", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inicio) + " " + c.fim);
    const auto v = ValorAulaVigenteProf({1, 2, 1, Data(c.inicio)}, *c.fim ? Data(c.fim) : TnData(), hoje);
    EXPECT_EQ(v ? v->ParaTexto() : std::string(), c.valor);
  }
}

TAVIREL_NOS_DOIS_MOTORES(SalarioContratoProfTeste);

}  // namespace
}  // namespace nSalarioContratoProf_U_test
}  // namespace corvane
