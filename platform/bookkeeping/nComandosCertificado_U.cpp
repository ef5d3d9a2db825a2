#include "nComandosCertificado_U.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "nCertificadoDigital_U.h"
#include "nESocialCfg_U.h"
#include "nValidacaoCertificado_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nEntradaTerminal_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kOpcaoPfx = "--pfx";
constexpr const char* kOpcaoOutorgado = "--attorney";
constexpr const char* kOpcaoVerificar = "--check";

void ExigirEmpresa(TnDMConexao& conexao, int empresa) {
  if (!PegarTemRegistro(conexao, "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :CODIGOEMPRESA",
                        {{"CODIGOEMPRESA", empresa}}))
    throw std::runtime_error("Empresa " + std::to_string(empresa) + " não cadastrada");
}

std::string LerSenha(const TnExecucao& execucao) {
  std::optional<std::string> senha =
      LerSegredo(execucao.entrada, execucao.erros, execucao.entradaEhTerminal, "Senha do certificado digital: ");
  if (!senha) throw std::runtime_error("Informe a senha do certificado digital pela entrada padrão");
  return std::move(*senha);
}

void Identificar(std::ostream& saida, const TnCertificadoDigital& cert) {
  saida << "  Titular: " << cert.Sujeito() << '\n' << "  Série: " << cert.Serial() << '\n';
  if (!cert.CNPJ().empty()) saida << "  CNPJ: " << cert.CNPJ() << '\n';
}

void Descrever(std::ostream& saida, const std::string& titular, const TnCertificadoDigital& cert) {
  saida << "Certificado digital " << titular << " gravado\n";
  Identificar(saida, cert);
  saida << "  Válido até: " << cert.ValidoAte().ParaTextoBR() << '\n';
}

// Whether the company can sign now (its certificate or its attorney's).
int VerificarCertificado(TnExecucao& execucao, int empresa) {
  TnDMConexao& conexao = AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  ExigirEmpresa(conexao, empresa);
  std::string mensagem;
  std::optional<TnCertificadoDigital> queAssina;
  const bool valido = TnControleValidacaoCertificado(eSocialRuv(execucao.contexto))
                          .ValidarCertificado(empresa, TnEscrituracao::eSocial, mensagem, &queAssina);
  (valido ? execucao.saida : execucao.erros) << mensagem << '\n';
  if (valido && queAssina) Identificar(execucao.saida, *queAssina);
  return valido ? 0 : 1;
}

int ComandoCert(TnExecucao& execucao) {
  const bool outorgado = execucao.argumentos.Tem(kOpcaoOutorgado);
  const int codigo = outorgado ? execucao.argumentos.InteiroPositivo(kOpcaoOutorgado, "Informe o outorgado com --attorney N",
                                                                     "Outorgado inválido")
                               : execucao.argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company C",
                                                                     kEmpresaInvalida);
  if (execucao.argumentos.Tem(kOpcaoVerificar)) {
    if (outorgado) throw EArgumentoInvalido("--check verifica o certificado de uma empresa: use --company C");
    return VerificarCertificado(execucao, codigo);
  }
  const std::string pfx = execucao.argumentos.Valor(kOpcaoPfx);
  if (pfx.empty()) throw EArgumentoInvalido("Informe o arquivo do certificado com --pfx ARQUIVO");
  TnDMConexao& conexao = AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  if (outorgado) {
    if (!PegarTemRegistro(conexao, "CERTIFICADOOUTORGA", "CODIGOCERTIFICADOOUTORGA",
                          "CODIGOCERTIFICADOOUTORGA = :CODIGO", {{"CODIGO", codigo}}))
      throw std::runtime_error("Outorgado " + std::to_string(codigo) + " não cadastrado");
  } else {
    ExigirEmpresa(conexao, codigo);
  }
  std::string senha = LerSenha(execucao);
  try {
    const TnCertificadoDigital cert =
        outorgado ? TnControleCertificadoDigital::RegistrarOutorgado(conexao, codigo, pfx, senha)
                  : TnControleCertificadoDigital::Registrar(conexao, codigo, pfx, senha);
    senha.assign(senha.size(), '\0');
    Descrever(execucao.saida, (outorgado ? "do outorgado " : "da empresa ") + std::to_string(codigo), cert);
  } catch (...) {
    senha.assign(senha.size(), '\0');
    throw;
  }
  return 0;
}

const TnRegistroComando kCert(
    {.caminho = {"esocial", "cert"},
     .resumo = "Grava o certificado digital A1 (PKCS#12) da empresa ou do outorgado; a senha vem da entrada "
               "padrão. Com --check, verifica se a empresa pode assinar e mostra o certificado que assina",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoPfx, .valor = "FILE", .descricao = "Arquivo .pfx/.p12 do certificado"},
                {.nome = kOpcaoOutorgado, .valor = "N", .descricao = "Outorgado (certificado de outorga) do certificado"},
                {.nome = kOpcaoVerificar, .descricao = "Verifica e mostra o certificado que assina pela empresa"}},
     .executar = ComandoCert});

}  // namespace

}  // namespace bookkeeping
