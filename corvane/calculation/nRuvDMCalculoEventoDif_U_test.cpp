#include "nRuvDMCalculoEventoDif_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCTipoCalculoIntermitente_U.h"
#include "nRuvDMCalculoProfSimul_U.h"
#include "nRuvDMFuncPerCalculoPgto_U.h"
#include "nRuvDMHistCalculoMensal_U.h"
#include "nRuvDMMemoriaCalculoCad_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoEventoDif_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class CalculoEventoDifTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"CALCULOEVENTODIF"});
  }
  TnDMClientDataSet& AbrirDif() { return Abrir("TnRuvDMCalculoEventoDif"); }
  std::string Difs() {
    return Linhas("SELECT CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, CODIGOEVENTOBASE, CAST(BASEEVENTO AS VARCHAR(30)), "
                  "CAST(REFEREVENTO AS VARCHAR(20)), CAST(VALOREVENTO AS VARCHAR(20)), COMPLEMENTAR, ORIGEMDADO "
                  "FROM CALCULOEVENTODIF ORDER BY SEQ");
  }
};

// The small calculation registries: where each sits in the menu, its kind,
// key, selection and rights.
TEST_P(CalculoEventoDifTeste, FamiliaDeRegistros) {
  const struct {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    bool menuProprio;
    bool web;
    TnDireitoClasse direito;
    int tipo;
    const char* chave;
    const char* selecao;
  } casos[] = {
      {"TnRuvDMCalculoEventoDif", menu::kUtilitariosCorrecao.caminho.data(), kCaptionCalculoEventoDif, 85, true,
       false, TnDireitoClasse::Proprio, 1, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO",
       "CodigoEmpresa;CodigoPerCalculo"},
      {"TnRuvDCCalculoEventoDif", menu::kConsultaUtilitariosCalculo.caminho.data(), kCaptionCalculoEventoDif, 0,
       false, true, TnDireitoClasse::NaoControlado, 2,
       "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;SEQ;CODIGOEVENTO", "CodigoEmpresa;CodigoPerCalculo"},
      {"TnRuvDMHistCalculoMensal", menu::kUtilitariosFolha.caminho.data(), kCaptionHistCalculoMensal, 45, true,
       true, TnDireitoClasse::Proprio, 1, "CODIGOEMPRESA;SEQ;CODIGOFUNCCONTR", "CodigoEmpresa;CodigoPerCalculo"},
      {"TnRuvDCHistCalculoMensal", menu::kHistoricoCalculoMensal.caminho.data(), kCaptionConsultaHistCalculoMensal,
       10, false, false, TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR", ""},
      {"TnRuvDMMemoriaCalculoCad", menu::kUtilitarios.caminho.data(), kCaptionMemoriaCalculoCad, 99, false, false,
       TnDireitoClasse::NaoControlado, 1, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ", ""},
      {"TnRuvDCMemoriaCalculoCad", menu::kUtilitarios.caminho.data(), kCaptionConsultaMemoriaCalculoCad, 0, false,
       false, TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ", ""},
      {"TnRuvDCTipoCalculoIntermitente", menu::kConsultaOutros.caminho.data(), kCaptionTipoCalculoIntermitente, 80,
       false, false, TnDireitoClasse::NaoControlado, 2, "CODIGOTIPOCALC", ""},
      {"TnRuvDCTipoCalculoAutomatizado", menu::kOutrosConsulta.caminho.data(), kCaptionTipoCalculoAutomatizado, 80,
       false, false, TnDireitoClasse::NaoControlado, 2, "CODIGOTIPOCALC", ""},
      {"TnRuvDMCalculoProfSimul", menu::kConsultaCadastros.caminho.data(), kCaptionCalculoProfSimul, 1, false, false,
       TnDireitoClasse::Proprio, 1, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ", ""},
      {"TnRuvDCCalculoProfSimul", menu::kConsultaCadastros.caminho.data(), kCaptionCalculoProfSimul, 1, false, false,
       TnDireitoClasse::NaoControlado, 2, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQ", ""},
      {"TnRuvDMFuncPerCalculoPgto", menu::kUtilitariosFolha.caminho.data(), kCaptionFuncPerCalculoPgto, 60, true,
       true, TnDireitoClasse::NaoControlado, 1, "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;DATAPGTO",
       "CodigoEmpresa;CodigoPerCalculo"},
      {"TnRuvDCFuncPerCalculoPgto", menu::kConsultaUtilitariosCalculo.caminho.data(),
       kCaptionConsultaFuncPerCalculoPgto, 15, false, true, TnDireitoClasse::NaoControlado, 2,
       "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;DATAPGTO", "CodigoEmpresa;CodigoPerCalculo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = ConferirFatos({c.classe, c.categoria, c.caption, c.ordem, c.direito, c.tipo, c.chave});
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr);
    EXPECT_EQ(fatos->criarMenu, c.menuProprio);
    EXPECT_EQ(fatos->web, c.web);
    EXPECT_EQ(fatos->modulo, kModuloFolha);
    EXPECT_EQ(dm.PegarVerificaSelecao(), c.selecao);
  }
}

// A new difference gets a fresh sequence from GEN_SEQCALCULOEVENTODIF and
// zero amounts, typed origin 2 (3 while importing); editing it keeps its
// sequence, the key.
TEST_P(CalculoEventoDifTeste, ValoresAutomaticos) {
  auto& dm = AbrirDif();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  const std::int64_t primeira = ds.FieldByName("SEQ").ComoInt64();
  EXPECT_GT(primeira, 0);
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoString(), "2");
  EXPECT_EQ(ds.FieldByName("VALOREVENTO").ComoString(), "0.00");
  // Nothing the person typed yet: cancelling asks nothing.
  EXPECT_FALSE(ds.HouveAlteracoes());
  ds.Cancel();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOPERCALCULO", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "1"},
                                {"CODIGOEVENTOBASE", "1"}, {"COMPLEMENTAR", "4"}, {"VALOREVENTO", "12,50"}});
                   dm.Gravar();
                 }),
            "");
  const std::string linha = Difs();
  ASSERT_FALSE(linha.empty());
  const std::string seq = Linhas("SELECT SEQ FROM CALCULOEVENTODIF");
  EXPECT_NE(seq, std::to_string(primeira) + ";");  // the cancelled row's value is not reused
  EXPECT_EQ(linha, "1," + seq.substr(0, seq.size() - 1) + ",1,1,0.000000000,0.00,12.50,,2;");
  // Edited, the row keeps its key.
  ASSERT_EQ(Erro(dm,
                 [&] {
                   DigitarCampo(dm, "VALOREVENTO", "20,00");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, CAST(VALOREVENTO AS VARCHAR(20)) FROM CALCULOEVENTODIF"),
            seq.substr(0, seq.size() - 1) + ",20.00;");
  // Imported, a row is origin 3, and takes the next value.
  dm.SetImportacao(true);
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, {{"CODIGOPERCALCULO", "1"}, {"CODIGOFUNCCONTR", "2"}, {"CODIGOEVENTO", "1"},
                                {"CODIGOEVENTOBASE", "1"}});
                   dm.Gravar();
                 }),
            "");
  dm.SetImportacao(false);
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO FROM CALCULOEVENTODIF WHERE CODIGOFUNCCONTR = 2"), "3;");
  EXPECT_NE(Linhas("SELECT SEQ FROM CALCULOEVENTODIF WHERE CODIGOFUNCCONTR = 2"), seq);
}

// The twin lists company, period, contract, sequence and pay item.
TEST_P(CalculoEventoDifTeste, Consulta) {
  Semear("CALCULOEVENTODIF", {{"CODIGOEMPRESA", TnValor(1)},
                              {"CODIGOPERCALCULO", TnValor(1)},
                              {"CODIGOFUNCCONTR", TnValor(1)},
                              {"SEQ", TnValor(7)},
                              {"CODIGOEVENTO", TnValor(1)},
                              {"CODIGOEVENTOBASE", TnValor(1)}});
  auto& dc = Abrir("TnRuvDCCalculoEventoDif");
  TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;SEQ", {TnValor(1), TnValor(7)}));
  EXPECT_EQ(ds.FindField("VALOREVENTO"), nullptr);
  const auto ordens = ds.IndexNames();
  EXPECT_NE(std::find(ordens.begin(), ordens.end(), std::string(kOrdemConsultaCalculoEventoDif)), ordens.end());
}

TAVIREL_NOS_DOIS_MOTORES(CalculoEventoDifTeste);

}  // namespace
}  // namespace nRuvDMCalculoEventoDif_U_test
}  // namespace corvane
