#include "nRuvDMEmpresaSelecao_U.h"

#include <gtest/gtest.h>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nRuvAcoesCadastro_U.h"

namespace corvane {
namespace nRuvDMEmpresaSelecao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Company selections 2 and 3, a worker selection 4 and a union selection 6;
// the demo company is selected and belongs to none of them yet.
class EmpresaSelecaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"EVENTOSELECAO", "EMPRESASELECAO", "SELECAO"});
    for (const auto& [codigo, tipo] : {std::pair{2, 2}, {3, 2}, {4, 1}, {6, 3}})
      Semear("SELECAO", {{"CODIGOSELECAO", codigo},
                         {"DESCRSELECAO", "Seleção " + std::to_string(codigo)},
                         {"TIPOSELECAO", tipo},
                         {"CONSIDERAR", 1}});
  }
  static std::string Incluir(TnDMClientDataSet& dm, const char* selecao, const char* estab, const char* de,
                             const char* ate) {
    return Erro(dm, [&] {
      TnParesCampo campos{{"CODIGOSELECAO", selecao}};
      if (*estab) campos.push_back({"CODIGOESTAB", estab});
      campos.push_back({"COMPETINICIAL", de});
      campos.push_back({"COMPETFINAL", ate});
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
};

// In order: the whole company in selection 2, establishments in selection 3,
// then selections of other kinds.
TEST_P(EmpresaSelecaoTeste, FiliaisECompetencias) {
  struct Caso {
    const char* selecao;
    const char* estab;
    const char* de;
    const char* ate;
    std::string erro;
  };
  const std::string duplicidade = std::string("CODIGOESTAB: ") + kMsgRegistroDuplicidade;
  const std::string semFilial = std::string("CODIGOESTAB: ") + kMsgSelecaoSemFilial;
  const std::string comFilial = std::string("CODIGOESTAB: ") + kMsgSelecaoComFilial;
  const std::string sobreposta = std::string("CODIGOSELECAO: ") + kMsgCompetenciaJaVinculada;
  const std::string tipoInvalido = std::string("CODIGOSELECAO: ") + kMsgTipoSelecaoInvalido;
  const Caso casos[] = {
      {"2", "", "01/01/2025", "01/12/2025", ""},
      {"2", "", "01/01/2026", "01/12/2026", semFilial},  // apart in time, still a second whole-company row
      {"2", "", "01/01/2025", "01/12/2025", duplicidade},
      {"2", "1", "01/01/2027", "01/12/2027", semFilial},
      {"3", "1", "01/01/2025", "01/06/2025", ""},
      {"3", "2", "01/01/2025", "01/06/2025", ""},  // another establishment
      {"3", "1", "01/07/2025", "01/12/2025", ""},  // the same one, apart in time
      {"3", "1", "01/06/2025", "01/08/2025", sobreposta},
      {"3", "1", "01/01/2025", "01/06/2025", duplicidade},
      {"3", "", "01/01/2030", "01/12/2030", comFilial},
      {"4", "", "01/01/2025", "01/12/2025", tipoInvalido},  // workers
      {"6", "", "01/01/2025", "01/12/2025", tipoInvalido},  // unions
      {"9", "", "01/01/2025", "01/12/2025", tipoInvalido},  // no such selection
  };
  auto& dm = Abrir("TnRuvDMEmpresaSelecao");
  for (const Caso& c : casos)
    EXPECT_EQ(Incluir(dm, c.selecao, c.estab, c.de, c.ate), c.erro)
        << c.selecao << " " << c.estab << " " << c.de << " " << c.ate;
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSELECAO, CODIGOESTAB, COMPETINICIAL, COMPETFINAL FROM EMPRESASELECAO "
                   "ORDER BY 2, 3, 4"),
            "1,2,,01/01/2025,01/12/2025;1,3,1,01/01/2025,01/06/2025;1,3,1,01/07/2025,01/12/2025;"
            "1,3,2,01/01/2025,01/06/2025;");
}

// A saved row changed meets neither itself nor the rows of another company.
TEST_P(EmpresaSelecaoTeste, AlterarNaoEncontraAPropriaLinha) {
  Semear("EMPRESASELECAO", {{"CODIGOEMPRESA", 2},
                            {"CODIGOSELECAO", 2},
                            {"SEQ", 1},
                            {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                            {"COMPETFINAL", fw::teste::Data("01/12/2025")}});
  auto& dm = Abrir("TnRuvDMEmpresaSelecao");
  ASSERT_EQ(Incluir(dm, "2", "", "01/01/2025", "01/12/2025"), "");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   dm.nClientDataSet().Edit();
                   DigitarCampo(dm, "COMPETFINAL", "01/10/2025");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, COMPETFINAL FROM EMPRESASELECAO ORDER BY 1"), "1,01/10/2025;2,01/12/2025;");
}

// The selection's lookup offers company selections only.
TEST_P(EmpresaSelecaoTeste, LookupDaSelecaoSoDeEmpresas) {
  auto& dm = Abrir("TnRuvDMEmpresaSelecao");
  const TnField& selecao = dm.nClientDataSet().FieldByName("CODIGOSELECAO");
  struct Caso {
    const char* antes;
    const char* depois;
  };
  for (const Caso& c : {Caso{"", " TipoSelecao = 2"}, Caso{"  ", " TipoSelecao = 2"},
                        Caso{"DESCRSELECAO = 'x'", "DESCRSELECAO = 'x' and TipoSelecao = 2"}}) {
    std::string filtro = c.antes;
    dm.DepoisCriarFiltro(selecao, filtro);
    EXPECT_EQ(filtro, c.depois) << "[" << c.antes << "]";
  }
  std::string filtro;
  dm.DepoisCriarFiltro(dm.nClientDataSet().FieldByName("COMPETINICIAL"), filtro);
  EXPECT_EQ(filtro, "");
  auto& lookup = Abrir("TnRuvDCSelecaoEmpresa");
  std::string codigos;
  TnClientDataSet& ds = lookup.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOSELECAO").ComoString() + ";";
  EXPECT_EQ(codigos, "2;3;");
}

// The twin lists the selected company's memberships, the competences not asked.
TEST_P(EmpresaSelecaoTeste, ConsultaDaEmpresaSelecionada) {
  for (int empresa : {1, 2})
    Semear("EMPRESASELECAO", {{"CODIGOEMPRESA", empresa},
                              {"CODIGOSELECAO", 2},
                              {"SEQ", 1},
                              {"COMPETINICIAL", fw::teste::Data("01/01/2025")},
                              {"COMPETFINAL", fw::teste::Data("01/12/2025")}});
  auto& dc = Abrir("TnRuvDCEmpresaSelecao");
  const TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 1);
  EXPECT_FALSE(ds.FieldByName("COMPETINICIAL").Required);
  EXPECT_FALSE(ds.FieldByName("COMPETFINAL").Required);
}

TAVIREL_NOS_DOIS_MOTORES(EmpresaSelecaoTeste);

}  // namespace
}  // namespace nRuvDMEmpresaSelecao_U_test
}  // namespace corvane
