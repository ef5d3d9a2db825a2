/*
 * Runs the acquisition-period writer against a database and compares the PERIODOAQUIS rows it
 * leaves. Each case sets the vacation right on the controller, stages an admission, loads it into
 * a writer and persists it. Expected dates are mostly computed from today, so the cases hold on
 * whatever day they run.
 */
#include "nRuvPersistirPeriodoAquisAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nAdmissaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {
namespace nRuvPersistirPeriodoAquisAdmissao_U_test {

using namespace fw;
namespace {

class PersistirPeriodoAquisAdmissaoTeste : public corvane::teste::TnAdmissaoTeste {
 protected:
  // Gives the contract's rows in start order as one text, with commas between columns and a
  // semicolon after each row; no rows give an empty text.
  std::string Periodos(int contrato) {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASFALTAS, ORIGEMDADO FROM PERIODOAQUIS "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY 1");
  }
  static std::string Br(TnData d) { return d.ParaTextoBR(); }
};

TEST_P(PersistirPeriodoAquisAdmissaoTeste, UmPeriodoPorAniversarioJaComecado) {
  const TnData hoje = TnData::Hoje();
  // The extra day puts the second anniversary in the past: if today is 15/06/2025 the start is
  // 14/06/2023, and the third period began on 14/06/2025.
  const TnData doisAnosEUmDia = hoje.SomarAnos(-2).SomarDias(-1);
  struct Caso {
    int contrato;
    int direitoFerias;
    TnValor admissao;
    TnValor entrada;  // DATAINPERAQUIS
    // False in each row below; the next test covers a contract that already exists.
    bool existente;
    std::string esperado;
  };
  // A period ends the day before its anniversary: a start of 10/05/2025 ends on 09/05/2026.
  auto fim = [](TnData inicio) { return Br(inicio.SomarAnos(1).SomarDias(-1)); };
  const TnData amanha = hoje.SomarDias(1);
  const Caso casos[] = {
      // Without a vacation right: none.
      {9501, 0, TnValor(hoje), TnValor(), false, ""},
      // Today: one, ending the day before the next anniversary; in the future: one.
      {9502, 1, TnValor(hoje), TnValor(), false, Br(hoje) + "," + fim(hoje) + ",1,0,1;"},
      {9503, 1, TnValor(amanha), TnValor(), false, Br(amanha) + "," + fim(amanha) + ",1,0,1;"},
      // Two years and a day back: three, the third ending in the future.
      {9504, 1, TnValor(doisAnosEUmDia), TnValor(), false,
       Br(doisAnosEUmDia) + "," + fim(doisAnosEUmDia) + ",1,0,1;" + Br(doisAnosEUmDia.SomarAnos(1)) + "," +
           fim(doisAnosEUmDia.SomarAnos(1)) + ",1,0,1;" + Br(doisAnosEUmDia.SomarAnos(2)) + "," +
           fim(doisAnosEUmDia.SomarAnos(2)) + ",1,0,1;"},
      // The entered start counts unless ten or more years back.
      {9505, 1, TnValor(hoje), TnValor(amanha), false, Br(amanha) + "," + fim(amanha) + ",1,0,1;"},
      {9506, 1, TnValor(hoje), TnValor(hoje.SomarAnos(-11)), false, Br(hoje) + "," + fim(hoje) + ",1,0,1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    // Set again for each case, because the controller keeps the value of the case before.
    ControleAdmissao().codigoDirFerias = c.direitoFerias;
    Encenar(c.contrato, TnValor(0), {{"DATAINPERAQUIS", c.entrada}}, "", "321.654.987-00",
            {{"DATAADM", c.admissao}});
    // The row is loaded only after staging, as the writer reads its dates from it.
    TPersistirPeriodoAquisAdmissao escritor(Carregar(c.contrato));
    escritor.CadastroEmEdicao(c.existente).PersistirDados();
    EXPECT_EQ(Periodos(c.contrato), c.esperado);
  }
}

TEST_P(PersistirPeriodoAquisAdmissaoTeste, VinteENoveDeFevereiroEContratoExistente) {
  ControleAdmissao().codigoDirFerias = 1;
  Encenar(9511, TnValor(0), {}, "", "321.654.987-00", {{"DATAADM", TnValor(fw::teste::Data("29/02/2024"))}});
  TPersistirPeriodoAquisAdmissao escritor(Carregar(9511));
  escritor.PersistirDados();
  // The number of periods grows with the day of the run, so only the first 38 characters are
  // compared: the whole first period and the start of the second.
  const std::string periodos = Periodos(9511);
  // The first anniversary of 29/02/2024 counts as 28/02/2025, so the first period ends on
  // 27/02/2025.
  EXPECT_EQ(periodos.substr(0, 38), "29/02/2024,27/02/2025,1,0,1;28/02/2025");
  EXPECT_NE(periodos.find("28/02/2025,27/02/2026"), std::string::npos);
  // Written again for a contract that exists: only what it lacks.
  TPersistirPeriodoAquisAdmissao outra(Carregar(9511));
  outra.CadastroEmEdicao(true).PersistirDados();
  EXPECT_EQ(Periodos(9511), periodos);
}

TAVIREL_NOS_DOIS_MOTORES(PersistirPeriodoAquisAdmissaoTeste);

}  // namespace
}  // namespace nRuvPersistirPeriodoAquisAdmissao_U_test
}  // namespace corvane
