#include "nRuvDMCopiasGeraisEmpresa_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMLOTACAOEMPRESA_U.h"

namespace corvane {
namespace nRuvDMCopiasGeraisEmpresa_U_test {

using namespace fw;
namespace {

class RuvDMCopiasGeraisEmpresaTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESTABILIDADEEMPRESA", "QUALIFICACAOEMPRESA", "LOTACAOEMPRESA"});
  }
};

TEST_P(RuvDMCopiasGeraisEmpresaTeste, CopiaListaEGravaSoAEmpresaAtivaComCodigoValido) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "5");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "5");
  Esvaziar({"ESTABILIDADE", "QUALIFICACAO"});
  Semear("ESTABILIDADE", {{"CODIGOESTABIL", 3}, {"DESCRESTABIL", "Gestante"}, {"DIAS", 150}});
  Semear("QUALIFICACAO", {{"CODIGOQUALIF", 3}, {"DESCRQUALIF", "Técnico"}});
  Semear("ESTABILIDADEEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOESTABIL", 1}});
  Semear("ESTABILIDADEEMPRESA", {{"CODIGOEMPRESA", 5}, {"CODIGOESTABIL", 2}});
  struct Caso {
    const char* classe;
    const char* campo;
  };
  for (const Caso& c : {Caso{"TnRuvDMEstabilidadeEmpresa", "CODIGOESTABIL"},
                        Caso{"TnRuvDMQualificacaoEmpresa", "CODIGOQUALIF"}}) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    auto& ds = dm.nClientDataSet();
    for (const char* empresa : {"0", "10000"})
      EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOEMPRESA", empresa}, {c.campo, "3"}}); }),
                "CODIGOEMPRESA: Código Empresa Inválido!");
    EXPECT_NE(Erro(dm, [&] { Digitar(dm, {{c.campo, "4"}}); }), "");  // not a registered code
    Digitar(dm, {{c.campo, "3"}});
    EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 5);
    dm.Gravar();
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTABIL FROM ESTABILIDADEEMPRESA ORDER BY 1, 2"), "1,1;5,2;5,3;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOQUALIF FROM QUALIFICACAOEMPRESA"), "5,3;");
  auto& copia = Abrir("TnRuvDMEstabilidadeEmpresa");
  EXPECT_EQ(copia.nClientDataSet().RecordCount(), 2);  // company 5's rows only
}

TEST_P(RuvDMCopiasGeraisEmpresaTeste, LotacaoDaEmpresaSoComCodigoRelativoQuandoAEmpresaUsa) {
  auto& dm = Abrir("TnRuvDMLOTACAOEMPRESA");
  Digitar(dm, {{"CODIGOLOTACAO", "12"}, {"DATAINICIAL", "01/01/2025"}, {"STATUS", "1"}});
  // The demo company is its own head office.
  EXPECT_FALSE(dm.CampoEditavel("CODIGOMATRIZRELAT"));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOLOTACAO, STATUS FROM LOTACAOEMPRESA"), "1,12,1;");
  auto& consulta = Abrir("TnRuvDCLOTACAOEMPRESA");
  EXPECT_EQ(consulta.nClientDataSet().Fields(0).Nome(), "CODIGOEMPRESA");
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCopiasGeraisEmpresaTeste);

}  // namespace
}  // namespace nRuvDMCopiasGeraisEmpresa_U_test
}  // namespace corvane
