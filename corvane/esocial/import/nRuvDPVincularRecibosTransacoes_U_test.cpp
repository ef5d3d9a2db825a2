#include "nRuvDPVincularRecibosTransacoes_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nConsultaPortaleSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPVincularRecibosTransacoes_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

TEST(DataInicialDeMesAno, PrimeiroDiaDoMesOuDataZero) {
  const struct {
    const char* texto;
    TnData esperado;
  } casos[] = {
      {"03/2024", TnData::DeAnoMesDia(2024, 3, 1)},
      {" 1/2025", TnData::DeAnoMesDia(2025, 1, 1)},
      {"13/2024", TnData()},
      {"00/2024", TnData()},
      {"2024", TnData()},
      {"ab/2024", TnData()},
      {"", TnData()},
  };
  for (const auto& c : casos) EXPECT_EQ(DataInicialDeMesAno(c.texto), c.esperado) << c.texto;
}

// Registry rows as the run loads them: company, table, description.
class CadastroUnicoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    cadastros_.AdicionarCampo("CODIGOEMPRESA", TnDefTipo{TnTipoCampo::SmallInt});
    cadastros_.AdicionarCampo("NOMETABELA", TnDefTipo{TnTipoCampo::String, 200});
    cadastros_.AdicionarCampo("DESCRICAO", TnDefTipo{TnTipoCampo::String, 200});
    cadastros_.CreateDataSet();
    cadastros_.AdicionarLinha({1, "ESTAB", "FILIAL CENTRO"});
    cadastros_.AdicionarLinha({1, "ESTAB", "DUPLA"});
    cadastros_.AdicionarLinha({1, "ESTAB", "DUPLA"});
    cadastros_.AdicionarLinha({2, "ESTAB", "FILIAL NORTE"});
    cadastros_.AdicionarLinha({1, "ESTAB", "D'AVILA LTDA"});
    cadastros_.AdicionarLinha({1, "FUNCCONTRATO", "FILIAL NORTE"});
  }
  TnClientDataSet cadastros_;
};

TEST_F(CadastroUnicoTeste, SoUmaLinhaDaEmpresaTabelaEDescricao) {
  const struct {
    int empresa;
    const char* tabela;
    const char* descricao;
    int linha;  // 0: no link
  } casos[] = {
      {1, "ESTAB", "FILIAL CENTRO", 1},
      {1, " estab ", "  Filial Centro ", 1},
      {1, "ESTAB", "DUPLA", 0},
      {1, "ESTAB", "D'AVILA LTDA", 5},
      {1, "ESTAB", "D'AVILA", 0},
      {1, "ESTAB", "FILIAL NORTE", 0},
      {2, "ESTAB", "FILIAL NORTE", 4},
      {1, "FUNCCONTRATO", "filial norte", 6},
      {3, "ESTAB", "FILIAL CENTRO", 0},
      {1, "ESTAB", "", 0},
  };
  for (const auto& c : casos) {
    const bool achou = LocalizarCadastroUnico(cadastros_, TnValor(c.empresa), c.tabela, c.descricao);
    EXPECT_EQ(achou, c.linha != 0) << c.empresa << " " << c.tabela << " " << c.descricao;
    if (achou) {
      EXPECT_EQ(cadastros_.RecNo(), c.linha) << c.descricao;
    }
  }
}

TEST(DescricaoComparavel, ApararEMaiusculasSoNasLetrasASCII) {
  EXPECT_EQ(DescricaoComparavel("  ação d'ouro "), "AçãO D'OURO");
}

constexpr const char* kReciboEstab = "1.1.0000000000000070001";
constexpr const char* kReciboSemPar = "1.1.0000000000000070002";

class VincularRecibosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCONSULTARECIBO"});
    codigoEstab_ = std::stoi(Linhas("SELECT MIN(CODIGOESTAB) FROM ESTAB WHERE CODIGOEMPRESA = 1"));
    nomeEstab_ = Linhas("SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " +
                        std::to_string(codigoEstab_));
    nomeEstab_.pop_back();  // the row's ";"
  }
  void Estabelecimento(const char* recibo, const std::string& nome, const char* complemento = "Original") {
    TEstabelecimentoObraeSocial consulta(1);
    consulta.AdicionarLinha({"DADOSESTABELECIMENTO", "ESTABELECIMENTOOBRA", recibo, "NULL", nome, "01/2020", "NULL",
                             "15/01/2020", complemento});
    consulta.Gravar();
  }
  TnRuvDPVincularRecibosTransacoes& Rodar() {
    auto& tela = Abrir<TnRuvDPVincularRecibosTransacoes>("TnRuvDPVincularRecibosTransacoes");
    tela.DefinirParametro("pCodigoEmpresa", "1");
    EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
    return tela;
  }
  static std::string Coluna(TnClientDataSet& ds, const char* campo) {
    std::string s;
    for (int i = 1; i <= ds.RecordCount(); ++i) {
      ds.SetRecNo(i);
      s += ds.FieldByName(campo).ComoString() + ";";
    }
    return s;
  }
  // The row of the dataset whose field holds the text, made current.
  static void Posicionar(TnClientDataSet& ds, const char* campo, const std::string& texto) {
    for (int i = 1; i <= ds.RecordCount(); ++i) {
      ds.SetRecNo(i);
      if (ds.FieldByName(campo).ComoString() == texto) return;
    }
    ADD_FAILURE() << campo << " = " << texto << " not found";
  }
  static int LinhaDe(TnClientDataSet& ds, const char* campo, const std::string& texto) {
    Posicionar(ds, campo, texto);
    return ds.RecNo() - 1;
  }
  void PosicionarEstab(TnRuvDPVincularRecibosTransacoes& tela) {
    TnClientDataSet& cadastros = tela.Cadastros();
    for (int i = 1; i <= cadastros.RecordCount(); ++i) {
      cadastros.SetRecNo(i);
      if (cadastros.FieldByName("NOMETABELA").ComoString() == "ESTAB" &&
          cadastros.FieldByName("CODIGOCADASTRO").ComoInteger() == codigoEstab_)
        return;
    }
    ADD_FAILURE() << "establishment not listed";
  }
  int codigoEstab_ = 0;
  std::string nomeEstab_;
};

// The run lists the collected receipts and links the one whose name matches a single establishment (blanks and case
// aside).
TEST_P(VincularRecibosTeste, ListaOsRecibosLivresEVinculaPeloNome) {
  Estabelecimento(kReciboEstab, "  " + nomeEstab_ + " ");
  Estabelecimento(kReciboSemPar, "NENHUM CADASTRO TEM ESTE NOME");
  auto& tela = Rodar();
  EXPECT_EQ(Coluna(tela.Recibos(), "RECIBO"), std::string(kReciboEstab) + ";" + kReciboSemPar + ";");
  EXPECT_EQ(Coluna(tela.Recibos(), "SELECIONADO"), "1;0;");
  EXPECT_EQ(Coluna(tela.Recibos(), "NOMETABELA"), "ESTAB;ESTAB;");
  EXPECT_EQ(Coluna(tela.Vinculados(), "RECIBO"), std::string(kReciboEstab) + ";");
  EXPECT_EQ(Coluna(tela.Vinculados(), "CODIGOCADASTRO"), std::to_string(codigoEstab_) + ";");
  EXPECT_EQ(tela.GetControlValues("pTeveAlteracao"), "1");
}

// The save records each linked receipt once, as the government already
// processed it (status 8, its receipt, data imported): a retification where
// the complement says so, an inclusion otherwise. A new run no longer lists
// what a transaction now carries.
TEST_P(VincularRecibosTeste, GravarRegistraCadaReciboUmaVezComoProcessado) {
  Estabelecimento(kReciboEstab, nomeEstab_, "Retificado");
  Estabelecimento(kReciboSemPar, "NENHUM CADASTRO TEM ESTE NOME", "Original");
  auto& tela = Rodar();
  for (const char* recibo : {kReciboSemPar, kReciboEstab}) {  // the automatic pair linked again
    Posicionar(tela.Recibos(), "RECIBO", recibo);
    PosicionarEstab(tela);
    tela.VincularAtuais();
  }
  EXPECT_EQ(tela.Vinculados().RecordCount(), 3);
  Responder({"Não"});
  EXPECT_FALSE(tela.Gravar());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE RECIBO LIKE '1.1.00000000000000700%'"), "0;");
  Responder({"Sim"});
  EXPECT_TRUE(tela.Gravar());
  EXPECT_EQ(Linhas("SELECT RECIBO, OPERACAO, STATUS, ORIGEMDADO, EVENTO FROM ESOCIALTRANSACAO "
                   "WHERE RECIBO LIKE '1.1.00000000000000700%' ORDER BY RECIBO"),
            std::string(kReciboEstab) + ",4,8,3,S-1005;" + kReciboSemPar + ",1,8,3,S-1005;");
  EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
  EXPECT_EQ(Coluna(tela.Recibos(), "RECIBO").find("1.1.00000000000000700"), std::string::npos);
}

// A new run (as after a typed receipt) replaces both sides and keeps the
// pairs linked by hand.
TEST_P(VincularRecibosTeste, NovaExecucaoMantemOsPares) {
  Estabelecimento(kReciboSemPar, "NENHUM CADASTRO TEM ESTE NOME");
  auto& tela = Rodar();
  Posicionar(tela.Recibos(), "RECIBO", kReciboSemPar);
  PosicionarEstab(tela);
  tela.VincularAtuais();
  EXPECT_EQ(Erro([&] { tela.ExecutarProcesso(); }), "");
  EXPECT_EQ(Coluna(tela.Vinculados(), "RECIBO"), std::string(kReciboSemPar) + ";");
  EXPECT_EQ(Coluna(tela.Recibos(), "RECIBO"), std::string(kReciboSemPar) + ";");
}

// A leave pair takes the chosen leave's sequence and start; the button links
// nothing while a side is empty.
TEST_P(VincularRecibosTeste, ParDeAfastamentoEBotaoSemLinhas) {
  auto& tela = Rodar();
  tela.ConciliarTransacoes();
  EXPECT_EQ(tela.Vinculados().RecordCount(), 0);
  tela.Recibos().AdicionarLinha({0, 1, TnValor(), "AFASTAMENTO", "1.2.0000000000000070009", "ANA", "NULL", TnValor(),
                                 TnValor(), "AFASTAMENTO", "S-2230"});
  tela.Cadastros().AdicionarLinha(
      {0, 1, "AFASTAMENTO", 7, "FULANA DO PORTAL", "DATAAFAST = 01/03/2024", TnData::DeAnoMesDia(2024, 3, 1), 2});
  Posicionar(tela.Recibos(), "EVENTO", "AFASTAMENTO");
  Posicionar(tela.Cadastros(), "DESCRICAO", "FULANA DO PORTAL");
  tela.ConciliarTransacoes();
  ASSERT_EQ(tela.Vinculados().RecordCount(), 1);
  EXPECT_EQ(tela.Vinculados().FieldByName("SEQ").ComoInteger(), 2);
  EXPECT_EQ(tela.Vinculados().FieldByName("DATAAFAST").ComoString(), TnValor(TnData::DeAnoMesDia(2024, 3, 1)).ComoString());
  EXPECT_EQ(tela.Vinculados().FieldByName("CODIGOCADASTRO").ComoInteger(), 7);
  EXPECT_EQ(tela.Vinculados().FieldByName("COMPLEMENTO").ComoString(), "NULL");
}

// A receipt the person types on the left goes through the consultation
// object of its kind and the run starts again; a kind without one or a
// receipt not in the official form is refused, naming the receipt.
TEST_P(VincularRecibosTeste, ReciboDigitadoGravadoPelaConsultaDoTipo) {
  const struct {
    const char* evento;
    const char* recibo;
    const char* erro;  // "" stored and listed
  } casos[] = {
      {"ESTABELECIMENTOOBRA", "1.1.0000000000000070005", ""},
      {"CONTRATO", "1.1.0000000000000070006",
       "EVENTO: O recibo 1.1.0000000000000070006 é de \"CONTRATO\", que não tem consulta de recibos do portal; nada "
       "foi gravado."},
      {"ESTABELECIMENTOOBRA", "123", "RECIBO: O recibo 123 não foi gravado: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.recibo);
    auto& tela = Rodar();
    TnClientDataSet& recibos = tela.Recibos();
    recibos.Append();
    recibos.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    recibos.FieldByName("EVENTO").DefinirValor(std::string(c.evento));
    recibos.FieldByName("RECIBO").DefinirValor(std::string(c.recibo));
    recibos.FieldByName("CODIGOEVENTO").DefinirValor(std::string("S-1005"));
    recibos.Post();
    const int linha = LinhaDe(recibos, "RECIBO", c.recibo);
    const std::string erro = Erro([&] { tela.EditarCelula(kGradeRecibos, linha, "DESCRICAO", "FILIAL DIGITADA"); });
    EXPECT_EQ(erro.substr(0, std::string(c.erro).size()), c.erro);
    const std::string gravados =
        Linhas("SELECT RECIBO FROM ESOCIALCONSULTARECIBO WHERE RECIBO = '" + std::string(c.recibo) + "'");
    EXPECT_EQ(gravados, *c.erro ? "" : std::string(c.recibo) + ";");
    if (!*c.erro) {
      Posicionar(tela.Recibos(), "RECIBO", c.recibo);
      EXPECT_EQ(tela.Recibos().FieldByName("DESCRICAO").ComoString(), "FILIAL DIGITADA");
      EXPECT_NE(tela.Recibos().FieldByName("COMPLEMENTO").ComoString(), "");
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(VincularRecibosTeste);

}  // namespace
}  // namespace nRuvDPVincularRecibosTransacoes_U_test
}  // namespace corvane
