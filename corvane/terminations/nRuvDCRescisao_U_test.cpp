#include "nRuvDCRescisao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRescisaoDemoTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "nRuvDMRescisaoOut_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDCRescisao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// ---------------------------------------------------------------- menu

// The apportionment and the other data are screens of their own; each
// lookup shows workers' pay and checks the right of the screen it lists.
TEST(RescisaoConsultasMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    const char* direitoDe;
    int tipo;
    bool noMenu;
  };
  constexpr const char* kRescisoes = "02 Funcionários\\060 Rescisões";
  constexpr const char* kConsultas = "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões";
  for (const Caso& c :
       {Caso{"TnRuvDMRescisaoRateio", kRescisoes, "Rescisão Rateio", 0, "actTnRuvDMRescisaoRateio", 1, true},
        Caso{"TnRuvDCRescisaoRateio", kConsultas, "Rescisão Rateio", 0, "actTnRuvDMRescisaoRateio", 2, true},
        Caso{"TnRuvDMRescisaoOut", kRescisoes, "Outras Informações Rescisão", 100, "actTnRuvDMRescisaoOut", 1, true},
        Caso{"TnRuvDCRescisao", kConsultas, "Rescisão Funcionário", 20, "actTnRuvDMRescisao", 2, true},
        Caso{"TnRuvDCRescisaoComplDissidio", kConsultas, "Rescisão Funcionário", 20, "actTnRuvDMRescisao", 2,
             false}}) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    TnActionList lista, semFolha;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = lista.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->CriarMenu(), c.noMenu);
    EXPECT_TRUE(a->ControlaDireito());
    EXPECT_EQ(a->HashDireito(), GetHashComp(c.direitoDe));
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(semFolha.FindAction(std::string("act") + c.classe), nullptr);
  }
}

// ---------------------------------------------------------------- lookup

// Daniel's termination in the demo (contract 51, sequence 1): dismissed on
// 28/02/2025, paid 10/03/2025, in no collective batch.
constexpr int kContratoDaniel = 51;

class ConsultaRescisaoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // A batch of the company holding Daniel, of the kind, origin and dates given.
  void Lote(int lote, int origem, int estado, const char* dataResc, const char* dataPgto) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                  {"DATACADASTRO", TnValor(Data("20/02/2025"))},
                                  {"ORIGEM", TnValor(origem)},
                                  {"ESTADO", TnValor(estado)},
                                  {"DATARESC", TnValor(Data(dataResc))},
                                  {"DATAPGTORESC", TnValor(Data(dataPgto))}});
    Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", TnValor(1)},
                                      {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                      {"CODIGOFUNCCONTR", TnValor(kContratoDaniel)}});
  }
  static std::string Lote(TnDMClientDataSet& dc) {
    dc.Refresh();
    TnClientDataSet& ds = dc.nClientDataSet();
    if (!ds.Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1})) return "(sem a rescisão)";
    const TnField& lote = ds.FieldByName("LOTE");
    return lote.EhNulo() ? "" : lote.ComoString();
  }
};

// The demo's terminated worker shows with his name and an empty batch.
TEST_P(ConsultaRescisaoTeste, DanielComNomeELoteVazio) {
  auto& dc = Abrir<TnRuvDCRescisao>("TnRuvDCRescisao");
  EXPECT_EQ(dc.PegarVerificaSelecao(), kSelecaoConsultaRescisao);
  TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1}));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Daniel Rocha");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
  EXPECT_TRUE(ds.FieldByName("LOTE").EhNulo());
  EXPECT_EQ(ds.FieldByName("SALFINAL").ComoDecimal().ParaTexto(), "4500.00");
  EXPECT_EQ(ds.FieldByName("DATARESC").DisplayFormat, "dd/mm/yyyy - dddd");
  const auto indices = ds.IndexNames();
  for (const char* indice : {kIndiceNomeRescisao, kIndiceDataRescisao})
    EXPECT_NE(std::find(indices.begin(), indices.end(), indice), indices.end()) << indice;
}

// The batch is the one of the termination's kind and both dates; the
// simulations' rows never show. The termination screen's collective label
// reads the same batch.
TEST_P(ConsultaRescisaoTeste, LoteDaRescisaoSemAsSimulacoes) {
  struct Caso {
    const char* nome;
    int origem, estado;
    const char* dataResc;
    const char* dataPgto;
    const char* lote;
  };
  auto& dc = Abrir<TnRuvDCRescisao>("TnRuvDCRescisao");
  auto& rescisao = Abrir<TnRuvDMRescisao>("TnRuvDMRescisao");
  for (const Caso& c : {Caso{"rescisão coletiva", 1, 1, "28/02/2025", "10/03/2025", "7"},
                        Caso{"simulação", -1, 1, "28/02/2025", "10/03/2025", ""},
                        Caso{"outro pagamento", 1, 1, "28/02/2025", "11/03/2025", ""},
                        Caso{"outra data", 1, 1, "27/02/2025", "10/03/2025", ""},
                        Caso{"só aviso prévio", 0, 0, "28/02/2025", "10/03/2025", ""},
                        Caso{"complementar", 1, 3, "28/02/2025", "10/03/2025", ""}}) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    Lote(7, c.origem, c.estado, c.dataResc, c.dataPgto);
    EXPECT_EQ(Lote(dc), c.lote);
    EXPECT_EQ(LoteColetivoDaRescisao(1, kContratoDaniel, 1), c.lote);
    rescisao.Refresh();
    ASSERT_TRUE(rescisao.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 1}));
    EXPECT_EQ(rescisao.EstaEmLoteColetivo(), c.lote);
  }
  // Two batches of the same termination: one row, the latest batch.
  Lote(9, 1, 1, "28/02/2025", "10/03/2025");
  Lote(8, 1, 1, "28/02/2025", "10/03/2025");
  EXPECT_EQ(Lote(dc), "9");
  int linhasDaniel = 0;
  TnClientDataSet& ds = dc.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) linhasDaniel += ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() == kContratoDaniel;
  EXPECT_EQ(linhasDaniel, 1);
  Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
}

// The selection by termination date: a normal termination by its date, a
// complementary one by its payment date; the other data select the same.
TEST_P(ConsultaRescisaoTeste, SelecaoPelaDataDaRescisao) {
  teste::SemearComplementarDaniel(Conexao(), 3, "15/04/2025");
  const TnNomeSelecao selecao{"DataResc_MAIORIGUAL", "DataResc", ">="};
  struct Caso {
    const char* data;
    const char* sequencias;
  };
  for (const Caso& c : {Caso{"01/02/2025", "1;2;"}, Caso{"01/03/2025", "2;"}, Caso{"16/04/2025", ""}}) {
    SCOPED_TRACE(c.data);
    auto ds = Conexao().Abrir("SELECT T.COMPLEMENTAR FROM RESCISAO T WHERE T.CODIGOFUNCCONTR = 51 AND " +
                                  CondicaoDataDaRescisao(selecao, "T") + " ORDER BY T.COMPLEMENTAR",
                              {{"DataResc_MAIORIGUAL", Data(c.data)}});
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += ds->FieldByName("COMPLEMENTAR").ComoString() + ";";
    EXPECT_EQ(r, c.sequencias);
  }
  for (const char* classe : {"TnRuvDCRescisao", "TnRuvDMRescisaoOut"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir<TnDMClientDataSet>(classe);
    EXPECT_EQ(dm.CondicaoSelecao(selecao, "T"), CondicaoDataDaRescisao(selecao, "T"));
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;COMPLEMENTAR", {kContratoDaniel, 2}));
  }
  teste::ApagarComplementarDaniel(Conexao());
}

// The raise's lookup lists only the terminations of a collective agreement,
// whatever their dates.
TEST_P(ConsultaRescisaoTeste, DissidioSoComOsDoDissidio) {
  teste::SemearComplementarDaniel(Conexao(), 5, "15/01/2020", 3);
  auto& dc = Abrir<TnDMClientDataSet>("TnRuvDCRescisaoComplDissidio");
  TnClientDataSet& ds = dc.nClientDataSet();
  std::string sequencias;
  for (ds.First(); !ds.Eof(); ds.Next())
    sequencias += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + "/" + ds.FieldByName("COMPLEMENTAR").ComoString() +
                  "=" + ds.FieldByName("NOMEFUNC").ComoString() + ";";
  EXPECT_EQ(sequencias, "51/2=Daniel Rocha;");
  teste::ApagarComplementarDaniel(Conexao());
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaRescisaoTeste);

}  // namespace
}  // namespace nRuvDCRescisao_U_test
}  // namespace corvane
