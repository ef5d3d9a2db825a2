/*
 * Checks the registered facts of the partial termination's classes, the origin and numbering of
 * apportionment rows, and the columns the items' lookup shows. Every case starts from one stored
 * header, company 20, contract 2001, sequence 1, with no items or apportionment. Rows are either
 * typed through a module, which runs its rules, or seeded into the tables, and the results are
 * read back as text.
 */
#include "nRuvDMResilicaoRateio_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMResilicaoRateio_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

using enum TnDireitoClasse;

// Paula's partial termination of 20/06/2025 at the demo school, with an
// item closing class type 1.
class ResilicaoRateioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from that method, so without this test the
    // seeding would still run.
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    // The details are emptied before their header, so no item or apportionment row is left without
    // its RESILICAO.
    Esvaziar({"RESILICAORATEIO", "RESILICAOITEM", "RESILICAO"});
    Semear("RESILICAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOMOTDEM", 1},
                         {"DATARESILICAO", Data("20/06/2025")}, {"DATAPGTO", Data("20/06/2025")}, {"DIASTRAB", 20}});
  }
};

// The menu item of the partial termination and the facts of its details
// and lookup twins.
TEST_P(ResilicaoRateioTeste, FatosDasClasses) {
  // Each entry gives class, menu path, caption, order, right, class type and key; the last four
  // lookups leave the key out. The doubled backslash matters: "\\060" is a backslash followed by
  // 060, while "\060" would be the octal escape for the character 0.
  const TnFatosEsperados fatos[] = {
      {"TnRuvDMResilicao", "02 Funcionários\\060 Rescisões", "Resilição de Professor", 80, Proprio,
       kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"},
      {"TnRuvDMResilicaoItem", "02 Funcionários\\010 Cadastros", "Resilição Itens", 2, Proprio, kTipoClasseCadastro,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOPROFTIPOAULA;DATAINICIAL"},
      {"TnRuvDMResilicaoMovim", "02 Funcionários\\010 Cadastros", "Resilição Movimento", 2, Proprio,
       kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO;SEQEV"},
      {"TnRuvDMResilicaoEvento", "02 Funcionários\\010 Cadastros", "Resilição Evento", 2, Proprio,
       kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO"},
      {"TnRuvDMResilicaoRateio", "02 Funcionários\\010 Cadastros", "Resilição Rateio", 2, Proprio,
       kTipoClasseCadastro, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO;SEQEV"},
      {"TnRuvDCResilicao", "01 Cadastros\\00 Consultas", "Resilição de Professor", 10, NaoControlado,
       kTipoClasseConsulta, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ"},
      {"TnRuvDCResilicaoItem", "01 Cadastros\\00 Consultas", "Resilição Itens", 10, NaoControlado,
       kTipoClasseConsulta},
      {"TnRuvDCResilicaoMovim", "01 Cadastros\\00 Consultas", "Resilição Movimento", 10, NaoControlado,
       kTipoClasseConsulta},
      {"TnRuvDCResilicaoEvento", "01 Cadastros\\00 Consultas", "Resilição Evento", 10, NaoControlado,
       kTipoClasseConsulta},
      {"TnRuvDCResilicaoRateio", "01 Cadastros\\00 Consultas", "Resilição Rateio", 10, NaoControlado,
       kTipoClasseConsulta},
  };
  for (const TnFatosEsperados& f : fatos) ConferirFatos(f);
}

// Typed rows are of origin 2, imported ones of 3.
TEST_P(ResilicaoRateioTeste, OrigemDigitadaOuImportada) {
  auto& dm = Abrir<TnRuvDMResilicaoRateio>("TnRuvDMResilicaoRateio");
  // Both passes use the same open module, so the origin has to follow the flag when the row is
  // typed, not when the module was opened.
  for (bool importando : {false, true}) {
    dm.SetImportacao(importando);
    EXPECT_EQ(Erro(dm, [&] {
                // SEQEV and ORIGEMDADO are not typed, so the values read back below are the
                // module's own. The event changes with the pass, 410 then 411, which keeps the two
                // keys apart.
                Digitar(dm, {{"CODIGOEMPRESA", "20"}, {"CODIGOFUNCCONTR", "2001"}, {"SEQ", "1"},
                             {"CODIGOEVENTO", importando ? "411" : "410"}, {"CODIGOPROFTIPOAULA", "1"},
                             {"BASEEVENTO", "30"}, {"REFEREVENTO", "1"}, {"VALOREVENTO", "30"}});
                dm.Gravar();
              }),
              "");
  }
  // Reads as event, SEQEV, origin: "410,1,2" is the typed row and "411,1,3" the imported one.
  // SEQEV is 1 in both because the numbering starts again for each event.
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SEQEV, ORIGEMDADO FROM RESILICAORATEIO ORDER BY CODIGOEVENTO"),
            "410,1,2;411,1,3;");
}

// The items' twin shows the class type with its row's indices and scale flag.
TEST_P(ResilicaoRateioTeste, ConsultaDosItensComOTipoAula) {
  // The 480 day minutes are 8 hours. None of the columns checked below is seeded here, so the
  // lookup has to bring them from the class type and its contract row.
  Semear("RESILICAOITEM", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOPROFTIPOAULA", 1},
                           {"DATAINICIAL", Data("01/02/2024")}, {"CODIGOMOTIVO", 1},
                           {"QTDEHORADIURNA", std::int64_t{480}}, {"QTDEHORANOTURNA", std::int64_t{0}}});
  auto& dc = Abrir("TnRuvDCResilicaoItem");
  auto& ds = dc.nClientDataSet();
  // An ASSERT, because the field reads below mean nothing without a row.
  ASSERT_FALSE(ds.IsEmpty());
  ds.First();
  EXPECT_EQ(ds.FieldByName("DESCRPROFTIPOAULA").ComoString(), "Ensino Fundamental");
  // Rounding to two places first fixes the text, so a stored 4.5 reads "4.50" whatever scale the
  // database returns.
  EXPECT_EQ(ds.FieldByName("INDICESEMANAL").ComoDecimal().Arredondar(2).ParaTexto(), "4.50");
  EXPECT_EQ(ds.FieldByName("INDICEDSR").ComoDecimal().Arredondar(2).ParaTexto(), "0.75");
  EXPECT_EQ(ds.FieldByName("AFASTESCALA").ComoString(), "0");
}

// TEST_P cases run only for an instantiated suite, which this line provides.
TAVIREL_NOS_DOIS_MOTORES(ResilicaoRateioTeste);

}  // namespace
}  // namespace nRuvDMResilicaoRateio_U_test
}  // namespace corvane
