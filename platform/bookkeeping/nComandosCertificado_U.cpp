#include "nComandosCertificado_U.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "nCertificadoDigital_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nEntradaTerminal_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kOpcaoPfx = "--pfx";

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

void Descrever(std::ostream& saida, int empresa, const TnCertificadoDigital& cert) {
  saida << "Certificado digital da empresa " << empresa << " gravado\n"
        << "  Titular: " << cert.Sujeito() << '\n'
        << "  Série: " << cert.Serial() << '\n';
  if (!cert.CNPJ().empty()) saida << "  CNPJ: " << cert.CNPJ() << '\n';
  saida << "  Válido até: " << cert.ValidoAte().ParaTextoBR() << '\n';
}

int ComandoCert(TnExecucao& execucao) {
  const int empresa =
      execucao.argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company C", kEmpresaInvalida);
  const std::string pfx = execucao.argumentos.Valor(kOpcaoPfx);
  if (pfx.empty()) throw EArgumentoInvalido("Informe o arquivo do certificado com --pfx ARQUIVO");
  TnDMConexao& conexao = AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  ExigirEmpresa(conexao, empresa);
  std::string senha = LerSenha(execucao);
  try {
    const TnCertificadoDigital cert = TnControleCertificadoDigital::Registrar(conexao, empresa, pfx, senha);
    senha.assign(senha.size(), '\0');
    Descrever(execucao.saida, empresa, cert);
  } catch (...) {
    senha.assign(senha.size(), '\0');
    throw;
  }
  return 0;
}

const TnRegistroComando kCert(
    {.caminho = {"esocial", "cert"},
     .resumo = "Grava o certificado digital A1 (PKCS#12) da empresa; a senha vem da entrada padrão",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoPfx, .valor = "FILE", .descricao = "Arquivo .pfx/.p12 do certificado"}},
     .executar = ComandoCert});

}  // namespace

}  // namespace fw
