#include "nEstruturaConsultaRecibo_U.h"

#include <gtest/gtest.h>

#include "nConsultaPortaleSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nEstruturaConsultaRecibo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The rows of a dataset as "A,B;C,D;" over the fields named.
std::string LinhasDe(TnClientDataSet& ds, const std::vector<std::string>& campos) {
  std::string texto;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    for (std::size_t i = 0; i < campos.size(); ++i)
      texto += (i ? "," : "") + (ds.FieldByName(campos[i]).EhNulo() ? "-" : ds.FieldByName(campos[i]).ComoString());
    texto += ";";
  }
  return texto;
}

class EstruturaConsultaReciboTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCONSULTARECIBO"});
    for (int empresa : {1, 2, 3}) {
      TAdmissaoeSocial admissao(empresa);
      admissao.AdicionarLinha({"DADOSADMISSAO", "1.2.000000000000000010" + std::to_string(empresa), "529.982.247-25",
                               "MARIA " + std::to_string(empresa), "NULL", "01/03/2024", "15/03/2024", "Original"});
      admissao.Gravar();
    }
    TAfastamentoeSocial afastamento(1);
    afastamento.AdicionarLinha({"DADOSAFASTAMENTO", "AFASTAMENTO", "1.2.0000000000000000201", "Doença", "10/01/2024",
                                "NULL", "JOÃO", "15/01/2024", "Retificado"});
    afastamento.Gravar();
  }
};

// Only the kind's rows of the selected companies; the common fields from the
// structure, the kind's from the columns of the same name.
TEST_P(EstruturaConsultaReciboTeste, CarregaOsRecibosDoTipoDasEmpresas) {
  TEstruturaTabelasConcultaReciboESocial admissao(
      "ADMISSAO", "NOME", "CODIGOFUNCCONTR", "S-2200",
      CamposEstruturaConsultaRecibo({{"CODIGOFUNCCONTR", TnTipoCampo::Integer, 0, false},
                                     {"CPF"}, {"NOME"}, {"DATAOPCAOFGTS"}, {"DATAADM"}}),
      {"FUNCCONTRATO", "FUNCPESSOA"});
  EXPECT_EQ(admissao.PrimeiraTabela(), "FUNCCONTRATO");
  admissao.CarregarDataset(Conexao(), FilterInterval("DCR.CODIGOEMPRESA", "1;3"));
  EXPECT_EQ(LinhasDe(admissao.Dataset(), {"CODIGOEMPRESA", "SEQ", "EVENTO", "CODIGOEVENTO", "CODIGOCADASTRO",
                                        "CODIGOFUNCCONTR", "RECIBO", "DATAENVIO", "NOME", "DATAOPCAOFGTS", "DATAADM",
                                        "COMPLEMENTO"}),
            "1,1,ADMISSAO,S-2200,-,-,1.2.0000000000000000101,15/03/2024,MARIA 1,-,01/03/2024,Original;"
            "3,1,ADMISSAO,S-2200,-,-,1.2.0000000000000000103,15/03/2024,MARIA 3,-,01/03/2024,Original;");
  EXPECT_EQ(admissao.Dataset().FindField("DATAINICIAL"), nullptr);

  TEstruturaTabelasConcultaReciboESocial afastamento(
      "AFASTAMENTO", "NOME", "CODIGOFUNCCONTR", "S-2230",
      CamposEstruturaConsultaRecibo({{"CODIGOFUNCCONTR", TnTipoCampo::Integer, 0, false},
                                     {"CPF"}, {"NOME"}, {"MOTIVOAFASTAMENTO"},
                                     {"DATAAFAST", TnTipoCampo::Date, 0, false},
                                     {"FIMAFASTAMENTO", TnTipoCampo::Date, 0, false}}),
      {"AFASTAMENTO"});
  afastamento.CarregarDataset(Conexao(), FilterInterval("DCR.CODIGOEMPRESA", "1-2"));
  EXPECT_EQ(LinhasDe(afastamento.Dataset(), {"RECIBO", "MOTIVOAFASTAMENTO", "DATAAFAST", "FIMAFASTAMENTO", "COMPLEMENTO"}),
            "1.2.0000000000000000201,Doença,10/01/2024,-,Retificado;");
  // A new load replaces the rows.
  afastamento.CarregarDataset(Conexao(), FilterInterval("DCR.CODIGOEMPRESA", "3"));
  EXPECT_TRUE(afastamento.Dataset().IsEmpty());
}

TEST_P(EstruturaConsultaReciboTeste, TabelasComValidadeTemDataInicial) {
  TEmpregadoreSocial empregador(1);
  empregador.AdicionarLinha({"DADOSEMPREGADOR", "EMPREGADOR", "1.1.0000000000000000301", "DEMO LTDA", "01/2020", "NULL",
                             "15/01/2020"});
  empregador.Gravar();
  TEstruturaTabelasConcultaReciboESocial estrutura(
      "EMPREGADOR", "RAZAOSOCIAL", "CODIGOESTAB", "S-1000",
      CamposEstruturaConsultaRecibo({{"CODIGOESTAB"}, {"RAZAOSOCIAL"}, {"INICIOVALIDADE"}, {"FIMVALIDADE"}}), {});
  estrutura.CarregarDataset(Conexao(), "");
  EXPECT_EQ(estrutura.PrimeiraTabela(), "");
  EXPECT_EQ(LinhasDe(estrutura.Dataset(), {"RAZAOSOCIAL", "INICIOVALIDADE", "DATAINICIAL", "COMPLEMENTO"}),
            "DEMO LTDA,01/2020,01/2020,-;");
}

// The replicator appends after what the target holds, by field name.
TEST_P(EstruturaConsultaReciboTeste, ReplicadorAcrescentaPorNome) {
  TnClientDataSet destino;
  destino.AdicionarCampo("CODIGOEMPRESA", TnDefTipo{TnTipoCampo::SmallInt});
  destino.AdicionarCampo("recibo", TnDefTipo{TnTipoCampo::String, 200});
  destino.AdicionarCampo("SELECIONADO", TnDefTipo{TnTipoCampo::Integer});
  destino.CreateDataSet();
  destino.AdicionarLinha({9, "já estava", 1});
  TnRuvOReplicadorDataset replicador(destino);
  EXPECT_EQ(replicador.Replicar(Conexao(),
                                "SELECT CODIGOEMPRESA, RECIBO, NOME FROM ESOCIALCONSULTARECIBO WHERE REFERENCIA = :R "
                                "ORDER BY CODIGOEMPRESA",
                                {{"R", "ADMISSAO"}}),
            3);
  EXPECT_EQ(LinhasDe(destino, {"CODIGOEMPRESA", "RECIBO", "SELECIONADO"}),
            "9,já estava,1;1,1.2.0000000000000000101,-;2,1.2.0000000000000000102,-;3,1.2.0000000000000000103,-;");
}

TAVIREL_NOS_DOIS_MOTORES(EstruturaConsultaReciboTeste);

}  // namespace
}  // namespace nEstruturaConsultaRecibo_U_test
}  // namespace bookkeeping
