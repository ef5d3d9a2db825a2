#include "nRuvReciboTransacaoInterfaces_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nRuvDPeSocialValidarManualmente_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace ostrel {
namespace nRuvReciboTransacaoInterfaces_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace bookkeeping::teste;

namespace {

using ::testing::ElementsAre;

// The list that the receipt reads again: it counts its refreshes.
class TnRuvDMListaTeste : public TnDM {
 public:
  void Refresh() override {
    TnDM::Refresh();
    ++atualizacoes;
  }
  static inline int atualizacoes = 0;
};

class ReciboTransacaoTeste : public bookkeeping::teste::TnTesteExclusao {
 protected:
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    IniciarUnidade(nRuvDPeSocialValidarManualmente_U::Inicializar, nRuvDPeSocialValidarManualmente_U::Finalizar);
    nRegisterClass(meta_);
    lista_ = &CriarDM("TnRuvDMListaTeste");
    TnRuvDMListaTeste::atualizacoes = 0;
  }
  void TearDown() override {
    escopo_.reset();
    if (lista_) {
      DestruirDM(lista_);
      nUnRegisterClass(meta_);
    }
    TnTesteExclusao::TearDown();
  }
  int Atualizacoes() const { return TnRuvDMListaTeste::atualizacoes; }
  TnMetaClasseDe<TnRuvDMListaTeste> meta_{"TnRuvDMListaTeste"};
  TnDM* lista_ = nullptr;
  TnInterlocutorRoteiroDigitado& Responder(std::vector<std::string> respostas) {
    escopo_.reset();
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(respostas));
    auto* r = roteiro.get();
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return *r;
  }
  bool Executar(int escrituracao, std::int64_t codigo) {
    auto recibo = TnRuvReciboTransacaoFactory::New()->Criar(escrituracao);
    return recibo->CodigoEmpresa(1)
        .CodigoTransacao(codigo)
        .VersaoLeiauteeSocial(TneSocialVersaoLeiaute::nvlS01_03_00)
        .DMAtualizar("TnRuvDMListaTeste")
        .Executar();
  }
  std::vector<std::string> Perguntado(const TnInterlocutorRoteiroDigitado& r) {
    std::vector<std::string> textos;
    for (const auto& p : r.PerguntasDigitadas()) textos.push_back(p.texto);
    return textos;
  }
  std::string Linha(std::int64_t codigo) {
    return Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(codigo));
  }
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

TEST_P(ReciboTransacaoTeste, FabricaDaUmReciboPorEscrituracao) {
  auto fabrica = TnRuvReciboTransacaoFactory::New();
  EXPECT_NE(dynamic_cast<TnRuvReciboTransacaoeSocial*>(fabrica->Criar(1).get()), nullptr);
  EXPECT_NE(dynamic_cast<TnRuvReciboTransacaoEFDReinf*>(fabrica->Criar(2).get()), nullptr);
  for (int outra : {0, 3, 4}) EXPECT_EQ(fabrica->Criar(outra), nullptr) << outra;
}

TEST_P(ReciboTransacaoTeste, ReinfCanceladoNaoGravaOkGravaReciboEData) {
  Transacao(20, "R-4010", kStatusRejeitada);
  for (const std::vector<std::string>& cancelar : {std::vector<std::string>{"Cancelar"}, {"123-45-2024-0001-9", "Cancelar"}}) {
    Responder(cancelar);
    EXPECT_FALSE(Executar(2, 20));
    EXPECT_EQ(Linha(20), "3,;");
  }
  EXPECT_EQ(Atualizacoes(), 0);
  auto& r = Responder({"123-45-2024-0001-9", "03/06/2024"});
  EXPECT_TRUE(Executar(2, 20));
  EXPECT_EQ(Atualizacoes(), 1);
  EXPECT_THAT(Perguntado(r), ElementsAre("Informe os dados do recibo\nNúmero Recibo:", "Informe os dados do recibo\nData Envio:"));
  EXPECT_EQ(Linha(20), "3,123-45-2024-0001-9;");
  auto envio = Conexao().Abrir("SELECT DATAENVIO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 20");
  EXPECT_EQ(envio->Fields(0).ComoDataHora(), TnDataHora(TnData::DeAnoMesDia(2024, 6, 3)));
  // A receipt out of form stores nothing.
  Responder({"12345", "03/06/2024"});
  EXPECT_THROW(Executar(2, 20), std::invalid_argument);
  EXPECT_EQ(Linha(20), "3,123-45-2024-0001-9;");
  EXPECT_EQ(Atualizacoes(), 1);
}

TEST_P(ReciboTransacaoTeste, ReinfPedeDeNovoOQueFaltaOuNaoEData) {
  Transacao(20, "R-4010", kStatusRejeitada);
  // A date that is not one is refused where it is typed and asked again.
  auto& r = Responder({"123-45-2024-0001-8", "31/02/2024", "04/06/2024"});
  EXPECT_TRUE(Executar(2, 20));
  EXPECT_THAT(Perguntado(r), ElementsAre("Informe os dados do recibo\nNúmero Recibo:",
                                         "Informe os dados do recibo\nData Envio:",
                                         "Informe os dados do recibo\nData Envio:"));
  ASSERT_EQ(r.Mensagens().size(), 1u);
  EXPECT_EQ(r.Mensagens()[0].tipo, TnTipoDialogo::Erro);
  EXPECT_EQ(Linha(20), "3,123-45-2024-0001-8;");
  // An empty receipt: OK is refused and only the receipt is asked again.
  auto& vazio = Responder({"", "05/06/2024", "Cancelar"});
  EXPECT_FALSE(Executar(2, 20));
  EXPECT_THAT(Perguntado(vazio), ElementsAre("Informe os dados do recibo\nNúmero Recibo:",
                                             "Informe os dados do recibo\nData Envio:",
                                             "Informe os dados do recibo\nNúmero Recibo:"));
  EXPECT_EQ(Linha(20), "3,123-45-2024-0001-8;");
}

TEST_P(ReciboTransacaoTeste, ESocialAbreAValidacaoManualComATransacaoFixa) {
  Transacao(10, "S-1000", kStatusRejeitada);
  auto& r = Responder({"1.1.0000000000000000001", "03/06/2024"});
  EXPECT_TRUE(Executar(1, 10));
  // Only the typed items are asked: the transaction is filled and fixed.
  EXPECT_THAT(Perguntado(r), ElementsAre("Validar Evento\nNúmero Recibo:", "Validar Evento\nData Envio:"));
  EXPECT_EQ(Linha(10), "8,1.1.0000000000000000001;");
  EXPECT_EQ(Atualizacoes(), 1);
  EXPECT_EQ(InstanciasAbertas(), std::vector<TnDM*>{lista_});

  Transacao(11, "S-1000", kStatusRejeitada);
  Responder({"Cancelar"});
  EXPECT_FALSE(Executar(1, 11));
  EXPECT_EQ(Linha(11), "3,;");
  EXPECT_EQ(InstanciasAbertas(), std::vector<TnDM*>{lista_});
  Responder({"12345", "03/06/2024"});
  EXPECT_THROW(Executar(1, 11), std::exception);
  EXPECT_EQ(Linha(11), "3,;");
  EXPECT_EQ(InstanciasAbertas(), std::vector<TnDM*>{lista_});
  EXPECT_EQ(Atualizacoes(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(ReciboTransacaoTeste);

// The manual validation that the eSocial receipt opens, in place of the
// package's: it notes what the receipt filled in before it runs.
class TnValidarManualmenteEspiao : public TnRuvDPeSocialValidarManualmente {
 public:
  void Executar() override {
    visto = Param("pCodigoEmpresa").AsString() + ";" + Param("pCodigoeSocialTransacao").AsString() + ";" +
            Param("pVersaoLeiauteeSocial").AsString() + ";" +
            (Param("pCodigoeSocialTransacao").Enabled() ? "livre" : "fixa");
    TnRuvDPeSocialValidarManualmente::Executar();
  }
  static inline std::string visto;
};

class ReciboESocialDaGradeTeste : public bookkeeping::teste::TnTesteExclusao {
 protected:
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    nRegisterClass(espiao_);
    registrado_ = true;
  }
  void TearDown() override {
    escopo_.reset();
    if (registrado_) nUnRegisterClass(espiao_);
    TnTesteExclusao::TearDown();
  }
  TnMetaClasseDe<TnValidarManualmenteEspiao> espiao_{"TnRuvDPeSocialValidarManualmente"};
  bool registrado_ = false;
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

TEST_P(ReciboESocialDaGradeTeste, ALinhaDaGradeChegaInteiraAValidacao) {
  // A code beyond 32 bits, in company 2, with its layout version: the values
  // go as the lists hand them over, from the grid's current row.
  const std::int64_t codigo = 5000000001LL;
  bookkeeping::teste::InserirTransacao(Conexao(), 2, codigo, "S-1000", kStatusRejeitada);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET VERSAOLEIAUTEESOCIAL = 11");
  auto grade = Conexao().Abrir(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO");
  escopo_ = std::make_unique<TnEscopoInterlocutor>(
      Contexto(), std::make_unique<TnInterlocutorRoteiroDigitado>(std::vector<std::string>{"1.1.0000000000000000001", "03/06/2024"}));
  ASSERT_TRUE(TnRuvReciboTransacaoFactory::New()
                  ->Criar(1)
                  ->CodigoEmpresa(grade->Fields(0).ComoInteger())
                  .CodigoTransacao(grade->Fields(1).ComoInt64())
                  .VersaoLeiauteeSocial(static_cast<TneSocialVersaoLeiaute>(grade->Fields(2).ComoInteger()))
                  .DMAtualizar("TnRuvDMListaTeste")
                  .Executar());
  EXPECT_EQ(TnValidarManualmenteEspiao::visto, "2;5000000001;11;fixa");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, STATUS, RECIBO FROM ESOCIALTRANSACAO"), "2,8,1.1.0000000000000000001;");
}

TAVIREL_NOS_DOIS_MOTORES(ReciboESocialDaGradeTeste);

}  // namespace
}  // namespace nRuvReciboTransacaoInterfaces_U_test
}  // namespace ostrel
