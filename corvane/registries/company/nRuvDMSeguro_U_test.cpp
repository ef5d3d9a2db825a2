#include "nRuvDMSeguro_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMGrupoProcessam_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {
namespace nRuvDMSeguro_U_test {

using namespace fw;
namespace {

class RuvDMSeguroTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"SEGUROCLASSE", "SEGURO", "GRUPOEMPRESA", "GRUPOPROCESSAM"});
    Semear("SEGURO", {{"CODIGOSEGURO", 1}, {"NOMESEGURO", "Vida"}, {"LIMITESEGURO", 1}, {"REFERSEGURO", 1}});
    Semear("SEGURO", {{"CODIGOSEGURO", 2}, {"NOMESEGURO", "Outro"}, {"LIMITESEGURO", 1}, {"REFERSEGURO", 1}});
  }
  // The classes of insurance 1, as the insurance's screen shows them.
  TnDMClientDataSet& Classes() {
    auto& seguros = Abrir<TnRuvDMSeguro>("TnRuvDMSeguro");
    return seguros.CriarDetalhe("TnRuvDMSeguroClasse");
  }
  static TnParesCampo Classe(const char* de, const char* ate) {
    return {{"LIMITEDE", de}, {"LIMITEATE", ate}, {"PERCVALOR", "1"}};
  }
};

TEST_P(RuvDMSeguroTeste, NovaClasseComecaOndeAUltimaTermina) {
  auto& dm = Classes();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_TRUE(ds.FieldByName("LIMITEDE").EhNulo());  // the first class
  ds.Cancel();
  Digitar(dm, Classe("0", "1000"));
  ds.Append();
  EXPECT_EQ(ds.FieldByName("LIMITEDE").ComoDecimal(), fw::teste::Dec("1000.01"));  // a pending class counts
  ds.Cancel();
  dm.Gravar();
  // Another insurance's classes are not this one's.
  Semear("SEGUROCLASSE", {{"CODIGOSEGURO", 2}, {"LIMITEDE", fw::teste::Dec("0")}, {"LIMITEATE", fw::teste::Dec("9000")},
                          {"PERCVALOR", fw::teste::Dec("1")}});
  ds.Append();
  EXPECT_EQ(ds.FieldByName("LIMITEDE").ComoDecimal(), fw::teste::Dec("1000.01"));
  ds.Cancel();
}

// Limits are numbers: 1.000,00 against 999,00 is the larger, whatever the text.
TEST_P(RuvDMSeguroTeste, ClassesNaoSeSobrepoem) {
  Semear("SEGUROCLASSE", {{"CODIGOSEGURO", 1}, {"LIMITEDE", fw::teste::Dec("1000.01")},
                          {"LIMITEATE", fw::teste::Dec("2000")}, {"PERCVALOR", fw::teste::Dec("1")}});
  auto& dm = Classes();
  struct Caso {
    const char *de, *ate, *erro;
  };
  const Caso casos[] = {
      {"1000", "999", kMsgLimiteInferiorMaior},
      {"500", "1000,01", kMsgLimitesConflitam},  // touching the next class
      {"1500", "1600", kMsgLimitesConflitam},    // inside it
      {"100", "5000", kMsgLimitesConflitam},     // around it
      {"500", "1000", ""},
      {"2000,01", "2000,01", ""},  // equal limits overlapping nothing
      {"999,99", "999,99", kMsgLimitesConflitam},  // inside a class saved just before
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.de) + ".." + c.ate);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Classe(c.de, c.ate)); }), c.erro);
    if (!*c.erro) dm.Gravar();
  }
  EXPECT_EQ(Linhas("SELECT LIMITEDE, LIMITEATE FROM SEGUROCLASSE ORDER BY 1"),
            "500.00,1000.00;1000.01,2000.00;2000.01,2000.01;");
  // Changing a class's upper limit compares it with the others only.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("LIMITEDE", {TnValor(fw::teste::Dec("500"))}));
  ds.Edit();
  DigitarCampo(dm, "LIMITEATE", "900");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), "");
  // A deleted class frees its range.
  ASSERT_TRUE(ds.Locate("LIMITEDE", {TnValor(fw::teste::Dec("1000.01"))}));
  ds.Delete();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Classe("1500", "1600")); }), "");
  dm.Gravar();
}

// ---------------------------------------------------------------- processing groups

TEST_P(RuvDMSeguroTeste, GrupoNovoRecebeCodigoAcimaDoMaiorEChecagens) {
  auto& dm = Abrir<TnRuvDMGrupoProcessam>("TnRuvDMGrupoProcessam");
  auto& ds = dm.nClientDataSet();
  Digitar(dm, {{"DESCRGRUPOPROC", "Matriz"}});
  EXPECT_EQ(ds.FieldByName("CODIGOGRUPOPROC").ComoInteger(), 1);
  dm.Gravar();
  for (int codigo : {2, 7}) Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", codigo}, {"DESCRGRUPOPROC", "G"}});
  Digitar(dm, {{"DESCRGRUPOPROC", "Filiais"}});
  EXPECT_EQ(ds.FieldByName("CODIGOGRUPOPROC").ComoInteger(), 8);  // gaps are not reused
  // Another user inserting meanwhile gets another code.
  auto& outro = Abrir<TnRuvDMGrupoProcessam>("TnRuvDMGrupoProcessam");
  outro.nClientDataSet().Append();
  EXPECT_EQ(outro.nClientDataSet().FieldByName("CODIGOGRUPOPROC").ComoInteger(), 9);
  outro.nClientDataSet().Cancel();
  dm.Gravar();

  struct Caso {
    const char *codigo, *descricao, *erro;
  };
  const Caso casos[] = {
      {"0", "Nome", "CODIGOGRUPOPROC: Código do Grupo de Processamento Inválido!"},
      {"20", "   ", "DESCRGRUPOPROC: Descrição do Grupo de Processamento não pode ser nula!"},
      {"21", " Nome", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOGRUPOPROC", c.codigo}, {"DESCRGRUPOPROC", c.descricao}}); }),
              c.erro);
  }
}

// The members are written to GRUPOEMPRESA itself, never to its view.
TEST_P(RuvDMSeguroTeste, EmpresasDoGrupoGravadasNaTabela) {
  Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", 3}, {"DESCRGRUPOPROC", "G"}});
  auto& grupos = Abrir<TnRuvDMGrupoProcessam>("TnRuvDMGrupoProcessam");
  auto& membros = grupos.CriarDetalhe("TnRuvDMGrupoEmpresa");
  EXPECT_EQ(Erro(membros, [&] { Digitar(membros, {{"CODIGOEMPRESAPROC", "0"}}); }),
            std::string("CODIGOEMPRESAPROC: ") + kMsgEmpresaInvalida);
  Digitar(membros, {{"CODIGOEMPRESAPROC", "1"}});
  Digitar(membros, {{"CODIGOEMPRESAPROC", "2"}});
  grupos.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOGRUPOPROC, CODIGOEMPRESAPROC FROM GRUPOEMPRESA ORDER BY 2"), "3,1;3,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM VWGRUPOEMPRESA ORDER BY 1"), "1;2;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMSeguroTeste);

}  // namespace
}  // namespace nRuvDMSeguro_U_test
}  // namespace corvane
