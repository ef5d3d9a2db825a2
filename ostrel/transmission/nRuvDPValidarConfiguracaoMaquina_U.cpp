#include "nRuvDPValidarConfiguracaoMaquina_U.h"

#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "nDPValidarCertificadoConfigurado_U.h"
#include "platform/bookkeeping/nBibliotecaTLS_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/net/nHTTP_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnCategoriaMenu kCategoriaValidarMaquina{"01 Cadastros\\211 Validar Configurações da Máquina"};
constexpr TnFatosClasse kFatosValidarMaquina =
    FatosVerificacaoTransmissao(kCategoriaValidarMaquina, "Validar Configurações da Máquina", 211);
constexpr const char* kCaminhoTesteReinf = "/consulta/lotes";

std::string ValorOsRelease(const std::string& linha, const char* chave) {
  const std::string prefixo = std::string(chave) + "=";
  if (linha.rfind(prefixo, 0) != 0) return {};
  std::string v = linha.substr(prefixo.size());
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::string VersaoDoKernel(const std::string& release) {
  int maior = 0, menor = 0, build = 0;
  if (std::sscanf(release.c_str(), "%d.%d.%d", &maior, &menor, &build) < 2)
    throw std::runtime_error("Versão do núcleo ilegível: " + release);
  char texto[64];
  std::snprintf(texto, sizeof texto, "Versão %d.%d (Build %d)", maior, menor, build);
  return texto;
}

std::string NomeDoSistema(const std::string& osRelease) {
  std::istringstream entrada(osRelease);
  std::string linha, nome, bonito;
  while (std::getline(entrada, linha)) {
    if (std::string v = ValorOsRelease(linha, "PRETTY_NAME"); !v.empty()) bonito = v;
    if (std::string v = ValorOsRelease(linha, "NAME"); !v.empty()) nome = v;
  }
  return bonito.empty() ? nome : bonito;
}

std::string EnderecoTesteReinf(const std::string& endereco) {
  std::string base = endereco;
  if (base.size() >= std::string(kCaminhoTesteReinf).size() &&
      base.compare(base.size() - std::string(kCaminhoTesteReinf).size(), std::string::npos, kCaminhoTesteReinf) == 0)
    return base;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kCaminhoTesteReinf;
}

void TnRuvDPValidarConfiguracaoMaquina::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPValidarConfiguracaoMaquina::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  // This host has no 32-bit emulation of a 64-bit system to ask about.
  FEhWindows64 = false;
}

void TnRuvDPValidarConfiguracaoMaquina::Executar() {
  TnDMPowerParam::Executar();
  TnControleMensagem& mensagens = Mensagens();
  mensagens.Limpar();
  try {
    ValidarSistemaOperacional();
    ValidarTLS();
    mensagens.AddInformacao("Teste de comunicação com WebService da receita (EFD Reinf)", {}, kChaveTesteComunicacaoWS);
    ValidarWebServiceReinf(1, "Produção: ", kChaveTesteComunicacaoWSProd);
    ValidarWebServiceReinf(2, "Produção restrita: ", kChaveTesteComunicacaoWSProdRestrita);
  } catch (...) {
    MsgTree(TnTipoMensagem::AvisoFinal, "Validação do ambiente concluída.");
    throw;
  }
  MsgTree(TnTipoMensagem::AvisoFinal, "Validação do ambiente concluída.");
}

void TnRuvDPValidarConfiguracaoMaquina::ValidarSistemaOperacional() {
  try {
    std::ifstream arquivo("/etc/os-release");
    if (!arquivo) throw std::runtime_error("/etc/os-release não encontrado");
    const std::string nome = NomeDoSistema(std::string(std::istreambuf_iterator<char>(arquivo), {}));
    if (nome.empty()) throw std::runtime_error("/etc/os-release sem o nome do sistema");
    utsname sistema{};
    if (uname(&sistema) != 0) throw std::runtime_error("uname falhou");
    Mensagens().AddConfirmacao(nome + " - " + VersaoDoKernel(sistema.release));
  } catch (const std::exception& e) {
    Mensagens().AddErro(std::string("Não foi possível detectar a versão do sistema operacional. ") + e.what());
  }
}

void TnRuvDPValidarConfiguracaoMaquina::ValidarTLS() {
  try {
    if (ClientePodeTLS12())
      Mensagens().AddConfirmacao("TLS 1.2 está habilitado via \"OpenSSL\"");
    else
      Mensagens().AddErro("TLS 1.2 está desabilitado via \"OpenSSL\". Verifique!");
    Mensagens().AddInformacao(std::string("Biblioteca TLS do sistema: ") + VersaoBibliotecaTLS());
  } catch (const std::exception& e) {
    Mensagens().AddErro(
        std::string("Não foi possível validar se o protocolo TLS 1.2 está habilitado via opções da internet. ") +
        e.what());
  }
}

void TnRuvDPValidarConfiguracaoMaquina::ValidarWebServiceReinf(int ambiente, const char* rotulo, const char* chave) {
  const TnEnderecosServicos enderecos = TnEnderecosServicos::DaInstalacao();
  const std::string configurado = enderecos.Endereco(TnServicoWeb::EFDReinfConsultarLote, ambiente);
  const std::string endereco = configurado.empty() ? std::string() : EnderecoTesteReinf(configurado);
  Mensagens().AddInformacao(
      rotulo + (endereco.empty() ? NomeConfiguracaoServico(TnServicoWeb::EFDReinfConsultarLote, ambiente) : endereco),
      kChaveTesteComunicacaoWS, chave);
  const std::string autoridades = AutoridadesDaInstalacao();
  const std::pair<TnVersaoTLS, const char*> versoes[] = {
      {TnVersaoTLS::TLS1_0, "1.0"}, {TnVersaoTLS::TLS1_1, "1.1"}, {TnVersaoTLS::TLS1_2, "1.2"}};
  for (const auto& [versao, rotuloVersao] : versoes) {
    try {
      if (endereco.empty()) enderecos.Exigir(TnServicoWeb::EFDReinfConsultarLote, ambiente);
      TnHTTP http;
      http.SetVersaoTLSUnica(versao);
      http.SetAutoridadesConfiaveis(autoridades);
      http.Get(endereco);
      Mensagens().AddConfirmacao(std::string("Comunicação utilizando TLS ") + rotuloVersao + " realizada com sucesso.",
                                 chave);
    } catch (const std::exception& e) {
      Mensagens().AddErro(std::string("Comunicação utilizando TLS ") + rotuloVersao + " falhou. " + e.what(), chave);
    }
  }
}

}  // namespace ostrel

namespace nRuvDPValidarConfiguracaoMaquina_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDPValidarConfiguracaoMaquina>(ostrel::kFatosValidarMaquina));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPValidarConfiguracaoMaquina_U
