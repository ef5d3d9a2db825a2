#include "nComandosCertificado_U.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>

#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "nComandosBanco_U.h"
#include "nComandosSelecao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nLinhaComando_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoPfx = "--pfx";

// Echo off for the scope's life; restored even when reading fails.
class TnSemEco {
 public:
  explicit TnSemEco(int fd) : fd_(fd) {
    ativo_ = fd_ >= 0 && tcgetattr(fd_, &anterior_) == 0;
    if (!ativo_) return;
    termios sem = anterior_;
    sem.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(fd_, TCSAFLUSH, &sem);
  }
  ~TnSemEco() {
    if (ativo_) tcsetattr(fd_, TCSAFLUSH, &anterior_);
  }
  TnSemEco(const TnSemEco&) = delete;
  TnSemEco& operator=(const TnSemEco&) = delete;

 private:
  int fd_;
  bool ativo_ = false;
  termios anterior_{};
};

int Empresa(const TnArgumentos& argumentos) {
  const std::string texto = argumentos.Valor(kOpcaoEmpresa);
  if (texto.empty()) throw EArgumentoInvalido("Informe a empresa com --company C");
  try {
    size_t usados = 0;
    const int empresa = std::stoi(texto, &usados);
    if (usados == texto.size() && empresa > 0) return empresa;
  } catch (const std::exception&) {
  }
  throw EArgumentoInvalido("Empresa inválida: " + texto);
}

fw::TnDMConexao& Conectar(TnExecucao& execucao) { return AbrirBancoExistente(execucao.argumentos, execucao.contexto); }

void ExigirEmpresa(fw::TnDMConexao& conexao, int empresa) {
  if (!fw::PegarTemRegistro(conexao, "EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :CODIGOEMPRESA",
                            {{"CODIGOEMPRESA", empresa}}))
    throw std::runtime_error("Empresa " + std::to_string(empresa) + " não cadastrada");
}

void Descrever(std::ostream& saida, int empresa, const fw::TnCertificadoDigital& cert) {
  saida << "Certificado digital da empresa " << empresa << " gravado\n"
        << "  Titular: " << cert.Sujeito() << '\n'
        << "  Série: " << cert.Serial() << '\n';
  if (!cert.CNPJ().empty()) saida << "  CNPJ: " << cert.CNPJ() << '\n';
  saida << "  Válido até: " << cert.ValidoAte().ParaTextoBR() << '\n';
}

int ComandoCert(TnExecucao& execucao, const TnLeitorSenhaCertificado& leitor) {
  const int empresa = Empresa(execucao.argumentos);
  const std::string pfx = execucao.argumentos.Valor(kOpcaoPfx);
  if (pfx.empty()) throw EArgumentoInvalido("Informe o arquivo do certificado com --pfx ARQUIVO");
  fw::TnDMConexao& conexao = Conectar(execucao);
  ExigirEmpresa(conexao, empresa);
  std::string senha = leitor();
  try {
    const fw::TnCertificadoDigital cert = fw::TnControleCertificadoDigital::Registrar(conexao, empresa, pfx, senha);
    senha.assign(senha.size(), '\0');
    Descrever(execucao.saida, empresa, cert);
  } catch (...) {
    senha.assign(senha.size(), '\0');
    throw;
  }
  return 0;
}

}  // namespace

std::string LerSenha(std::istream& entrada, std::ostream& eco, int fdTerminal) {
  std::string senha;
  bool leu = false;
  if (fdTerminal >= 0) {
    eco << "Senha do certificado digital: " << std::flush;
    TnSemEco semEco(fdTerminal);
    leu = static_cast<bool>(std::getline(entrada, senha));
    eco << '\n';
  } else {
    leu = static_cast<bool>(std::getline(entrada, senha));
  }
  if (!leu) throw std::runtime_error("Informe a senha do certificado digital pela entrada padrão");
  if (!senha.empty() && senha.back() == '\r') senha.pop_back();
  return senha;
}

void AdicionarComandosCertificado(TnTabelaComandos& tabela) {
  AdicionarComandosCertificado(tabela, [] {
    return LerSenha(std::cin, std::cerr, isatty(STDIN_FILENO) == 1 ? STDIN_FILENO : -1);
  });
}

void AdicionarComandosCertificado(TnTabelaComandos& tabela, TnLeitorSenhaCertificado leitor) {
  tabela.Adicionar({.caminho = {"esocial", "cert"},
                    .resumo = "Grava o certificado digital A1 (PKCS#12) da empresa; a senha vem da entrada padrão",
                    .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
                    .opcoes = {{.nome = kOpcaoPfx, .valor = "FILE", .descricao = "Arquivo .pfx/.p12 do certificado"}},
                    .executar = [leitor = std::move(leitor)](TnExecucao& e) { return ComandoCert(e, leitor); }});
}

}  // namespace host
