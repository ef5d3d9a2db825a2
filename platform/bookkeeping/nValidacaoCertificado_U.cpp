#include "nValidacaoCertificado_U.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "nCertificadoDigital_U.h"
#include "nESocialCfg_U.h"
#include "nEscritoresTabelas_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoMaximoSerial = 64;

std::string Raiz(const std::string& inscricao) { return SoDigitos(inscricao).substr(0, 8); }

// The attorney the company signs through today: its code and CNPJ.
struct TnOutorgado {
  int codigo = 0;
  std::string inscricao;
};

std::optional<TnOutorgado> OutorgadoDaEmpresa(TnDMConexao& conexao, int empresa) {
  auto linha = conexao.Abrir(
      "SELECT O.CODIGOCERTIFICADOOUTORGA, C.INSCRFEDERAL FROM OUTORGADO O JOIN CERTIFICADOOUTORGA C ON "
      "C.CODIGOCERTIFICADOOUTORGA = O.CODIGOCERTIFICADOOUTORGA WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "(O.INICIOVIGENCIA IS NULL OR O.INICIOVIGENCIA <= :HOJE) ORDER BY O.INICIOVIGENCIA DESC",
      {{"CODIGOEMPRESA", empresa}, {"HOJE", TnData::Hoje()}});
  if (linha->IsEmpty()) return std::nullopt;
  return TnOutorgado{linha->Fields(0).ComoInteger(), linha->Fields(1).ComoString()};
}

}  // namespace

bool TnControleValidacaoCertificado::ValidarCertificado(int codigoEmpresa, TnEscrituracao, std::string& mensagem,
                                                        std::optional<TnCertificadoDigital>* queAssina) {
  const std::string daEmpresa = "empresa " + std::to_string(codigoEmpresa);
  if (!esocial_.TemCFGEmpresa(codigoEmpresa)) {
    mensagem = "A " + daEmpresa + " não tem configuração do eSocial em vigor.";
    return false;
  }
  const TnCFGEmpresa& cfg = esocial_.PegarCFGEmpresa(codigoEmpresa);
  TnDMConexao& conexao = esocial_.Conexao();
  try {
    std::optional<TnCertificadoDigital> cert;
    std::string raizEsperada;
    std::string titular;
    if (cfg.utilizarOutorga) {
      const std::optional<TnOutorgado> outorgado = OutorgadoDaEmpresa(conexao, codigoEmpresa);
      if (!outorgado) {
        mensagem = "A " + daEmpresa + " utiliza outorga, mas não tem outorgado em vigor.";
        return false;
      }
      cert = TnControleCertificadoDigital::CarregarOutorgado(conexao, outorgado->codigo);
      raizEsperada = Raiz(outorgado->inscricao);
      titular = "do outorgado " + std::to_string(outorgado->codigo);
    } else {
      cert = TnControleCertificadoDigital::Carregar(conexao, codigoEmpresa);
      raizEsperada = Raiz(cfg.inscrFederal);
      titular = "da " + daEmpresa;
    }
    // An e-CPF names no CNPJ: only an e-CNPJ is held to the root.
    if (!cert->CNPJ().empty() && Raiz(cert->CNPJ()) != raizEsperada) {
      mensagem = "O certificado digital " + titular + " é do CNPJ " + cert->CNPJ() + ", que não tem a raiz " +
                 raizEsperada + ".";
      return false;
    }
    mensagem = "Certificado digital " + titular + " válido até " + cert->ValidoAte().ParaTextoBR() + ".";
    if (queAssina) *queAssina = std::move(cert);
    return true;
  } catch (const ECertificadoDigital& e) {
    mensagem = e.what();
    return false;
  }
}

std::string TnControleValidacaoCertificado::MontarCaminhoCertificado(std::string_view serial) {
  if (const char* p = std::getenv("TAVIREL_CERTIFICADOS"); p && *p) return MontarCaminhoCertificado(serial, p);
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw ECertificadoDigital("Defina TAVIREL_CERTIFICADOS com a pasta dos certificados digitais");
  return MontarCaminhoCertificado(serial,
                                  (std::filesystem::path(home) / ".config" / "tavirel" / "certificados").string());
}

std::string TnControleValidacaoCertificado::MontarCaminhoCertificado(std::string_view serial,
                                                                     const std::string& pasta) {
  if (serial.empty() || serial.size() > kTamanhoMaximoSerial)
    throw ECertificadoDigital("Número de série do certificado digital inválido.");
  for (char c : serial)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      throw ECertificadoDigital("Número de série do certificado digital inválido.");
  return (std::filesystem::path(pasta) / (std::string(serial) + ".pfx")).string();
}

}  // namespace bookkeeping
