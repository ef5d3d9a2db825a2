#include "nRuvDPConsultaPortaleSocial_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace corvane {
namespace nRuvDPConsultaPortaleSocial_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecibo = "1.2.0000000000000000201";

class ConsultaPortalTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCONSULTARECIBO", "ESOCIALCERTIFICADO"});
  }
  // The demo company's certificate, self-signed, recorded as a person records it.
  void RegistrarCertificado() {
    const fs::path arquivo = fs::path(::testing::TempDir()) / ("portal_" + std::to_string(::getpid()) + ".pfx");
    fw::teste::GravarArquivoCertificadoTeste(arquivo.string(),
                                             CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA:12345678000199", "s3nha"));
    TnControleCertificadoDigital::Registrar(Conexao(), 1, arquivo.string(), "s3nha");
  }
  std::string Rodar() {
    auto& tela = Abrir<TnRuvDPConsultaPortaleSocial>("TnRuvDPConsultaPortaleSocial");
    tela.DefinirParametro("pCodigoEmpresa", "1");
    tela.DefinirParametro("pDataInicial", "01/01/2024");
    const std::string erro = Erro([&] { tela.ExecutarProcesso(); });
    return tela.Mensagens().EmTexto() + (erro.empty() ? "" : "Recusado: " + erro);
  }
  int Coletados() { return std::stoi(Linhas("SELECT COUNT(*) FROM ESOCIALCONSULTARECIBO")); }
};

TEST_P(ConsultaPortalTeste, SemCertificadoParaAntesDoNavegador) {
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  EXPECT_EQ(Rodar(), "Recusado: Certificado digital não encontrado \r");
  EXPECT_EQ(instalacao.Criados(), 0);
}

TEST_P(ConsultaPortalTeste, SemNavegadorNadaEEnviadoNemGravado) {
  RegistrarCertificado();
  EXPECT_EQ(Rodar(), std::string("Recusado: ") + kMsgNavegadorPortalIndisponivel);
  EXPECT_EQ(Coletados(), 0);
}

// The attorney switch of the company's configuration decides the profile
// step; the collected rows are written at the end.
TEST_P(ConsultaPortalTeste, OutorgaDecideAsAcoesEOsDadosSaoGravados) {
  RegistrarCertificado();
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 9101}, {"NOMEFUNC", "TESTE"}, {"CPFFUNC", "529.982.247-25"}});
  for (const char* outorga : {"0", "1"}) {
    Conexao().Executar("UPDATE ESOCIALCFG SET UTILIZAROUTORGA = :O WHERE CODIGOEMPRESA = 1", {{"O", outorga}});
    eSocialRuv().Recarregar();
    Conexao().Executar("DELETE FROM ESOCIALCONSULTARECIBO");
    bool trocouPerfil = false;
    bool naGestao = false;
    report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) {
      n.aoScript = [&](const std::string& s, report::teste::TnNavegadorFalso& nav) {
        if (s.find("#login-acoes") != std::string::npos) nav.Carregar("/portal/Home/Inicial");
        if (s.find(".alterar-perfil") != std::string::npos) {
          trocouPerfil = true;
          nav.Carregar("/portal/Home/Inicial");
        }
        // Employee management, once: one admission is read, then back to the start page.
        if (s.find("Gestão de Empregados") != std::string::npos && !naGestao) {
          naGestao = true;
          nav.Notificar("DADOSADMISSAO|" + std::string(kRecibo) + "|529.982.247-25|MARIA|NULL|01/03/2024|15/03/2024");
          nav.Carregar("/portal/Home/Inicial");
        }
      };
    });
    const std::string mensagens = Rodar();
    EXPECT_EQ(trocouPerfil, std::string(outorga) == "1") << outorga;
    EXPECT_THAT(mensagens, HasSubstr("ADMISSAO: 1 recibo(s) gravado(s)")) << outorga;
    EXPECT_EQ(Linhas("SELECT REFERENCIA, RECIBO, COMPLEMENTO FROM ESOCIALCONSULTARECIBO"),
              std::string("ADMISSAO,") + kRecibo + ",Original;");
  }
}

// Closing the form before the end: the abort message, and what was
// collected is still written.
TEST_P(ConsultaPortalTeste, FormularioFechadoGravaOColetado) {
  RegistrarCertificado();
  auto& roteiro = Responder();
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) {
    n.aoScript = [](const std::string& s, report::teste::TnNavegadorFalso& nav) {
      if (s.find("#login-acoes") != std::string::npos) {
        nav.Notificar("DADOSADMISSAO|" + std::string(kRecibo) + "|529.982.247-25|MARIA|NULL|01/03/2024|15/03/2024");
        nav.Carregar("/fechou");
      }
    };
  });
  EXPECT_THAT(Rodar(), HasSubstr("ADMISSAO: 1 recibo(s) gravado(s)"));
  std::vector<std::string> mostradas;
  for (const auto& m : roteiro.Mensagens()) mostradas.push_back(m.texto);
  EXPECT_THAT(mostradas, testing::Contains(kMsgRetornosAbortado));
  EXPECT_EQ(Coletados(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaPortalTeste);

}  // namespace
}  // namespace nRuvDPConsultaPortaleSocial_U_test
}  // namespace corvane
