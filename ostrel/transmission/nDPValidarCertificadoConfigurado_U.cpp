/*
 * Checks a company's digital certificate and reports the stages in the message tree.
 * ValidarConfiguracao loads serial, expiry, path and password into the fields; ValidarArquivo
 * finds the file, or fetches it from the certificate service and updates path and password;
 * ValidarAssinatura signs a sample XML with them. Each stage needs the one before, so the first
 * failure skips the rest. The two event batch services are then tested in either case, unless a
 * stage throws.
 */
#include "nDPValidarCertificadoConfigurado_U.h"

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/bookkeeping/nAssinaXMLeSocial_U.h"
#include "platform/bookkeeping/nBibliotecaTLS_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nValidacaoCertificado_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnCategoriaMenu kCategoriaCertificadoDigital{"01 Cadastros\\210 Certificado Digital"};
constexpr TnFatosClasse kFatosValidarCertificado =
    FatosVerificacaoTransmissao(kCategoriaCertificadoDigital, "Validar Certificado Digital", 210);

// Fills the first two %s of the template. The second search starts after the inserted a, so a "%s"
// inside that text is not taken for the next placeholder.
std::string PreencherCertificado(std::string modelo, const std::string& a, const std::string& b = {}) {
  std::size_t p = modelo.find("%s");
  if (p != std::string::npos) {
    modelo.replace(p, 2, a);
    p = modelo.find("%s", p + a.size());
    if (p != std::string::npos) modelo.replace(p, 2, b);
  }
  return modelo;
}

bool Contem(const std::string& texto, const char* parte) { return texto.find(parte) != std::string::npos; }

// "dd/mm/yyyy ..." as a date; nullopt for any other text.
std::optional<TnData> DataDoVencimento(const std::string& texto) {
  int d = 0, m = 0, a = 0;
  // Conversion stops after the year, so "31/12/2030 23:59" gives 31, 12 and 2030 and the time is
  // ignored.
  if (std::sscanf(texto.c_str(), "%d/%d/%d", &d, &m, &a) != 3) return std::nullopt;
  return TnData::DeAnoMesDia(a, m, d);
}

}  // namespace

// Success takes both a code from 200 to 399 and "Teste" in the body, matched by case: a 200 with
// some other page counts as a failed connection. Any other code shows the client's error or, when
// that is empty, the code itself, such as "HTTP 404".
TnLinhaWebService ClassificarRespostaWebService(const std::string& endereco, long codigo, const std::string& corpo,
                                                const std::string& erroCliente) {
  if (codigo >= 200 && codigo <= 399) {
    if (Contem(corpo, "Teste")) return {true, PreencherCertificado("Acesso ao web service %s realizado com sucesso.", endereco)};
    return {false, PreencherCertificado("Não foi possível conectar ao web service %s.", endereco)};
  }
  return {false, PreencherCertificado("Problemas de conexão ao web service: %s. Erro: %s", endereco,
                                      erroCliente.empty() ? "HTTP " + std::to_string(codigo) : erroCliente)};
}

// Picks the user's message from fragments of an error text. "Socket Error" is looked for first and
// its number decides, so "Socket Error # 10061" reads as refused, while a number not listed keeps
// the original text. Without that fragment, the text is compared with the HTTP client's timeout
// and refusal messages, and failing these it is quoted whole.
TnLinhaWebService ClassificarFalhaWebService(const std::string& endereco, const std::string& mensagem) {
  const char* timeout = "Timeout na conexão ao web service: %s. Verifique a conectividade de rede.";
  const char* recusada = "Conexão recusada pelo web service: %s. Verifique se o serviço está ativo.";
  if (Contem(mensagem, "Socket Error")) {
    if (Contem(mensagem, "10060")) return {false, PreencherCertificado(timeout, endereco)};
    if (Contem(mensagem, "10054"))
      return {false, PreencherCertificado("Conexão encerrada pelo web service: %s. Tente novamente.", endereco)};
    if (Contem(mensagem, "10061")) return {false, PreencherCertificado(recusada, endereco)};
    return {false, PreencherCertificado("Erro de conectividade ao web service: %s. %s", endereco, mensagem)};
  }
  if (Contem(mensagem, kMsgHTTPTempoEsgotado)) return {false, PreencherCertificado(timeout, endereco)};
  if (Contem(mensagem, kMsgHTTPConexaoRecusada)) return {false, PreencherCertificado(recusada, endereco)};
  return {false, PreencherCertificado("Problemas de conexão ao web service: %s. Erro: %s", endereco, mensagem)};
}

void TnDPValidarCertificadoConfigurado::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
}

void TnDPValidarCertificadoConfigurado::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
  const std::string empresa(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")));
  if (!empresa.empty()) SetControlValues("pCodigoEmpresa", empresa);
}

void TnDPValidarCertificadoConfigurado::Erro(const std::string& texto) { MsgTree(TnTipoMensagem::Erro, texto); }
void TnDPValidarCertificadoConfigurado::Sucesso(const std::string& texto) { MsgTree(TnTipoMensagem::Titulo, texto); }

void TnDPValidarCertificadoConfigurado::Executar() {
  codigoEmpresa_ = Param("pCodigoEmpresa").AsInteger();
  // A guard rather than a call at the end, because ValidarArquivo can throw. It holds a reference,
  // so it wipes whatever senha_ contains on exit, including a password received from the service.
  struct TnApagarSenha {
    std::string& senha;
    ~TnApagarSenha() { ApagarSegredo(senha); }
  } apagar{senha_};
  if (ValidarConfiguracao() && ValidarArquivo()) ValidarAssinatura();

  // Stays at this value when the configuration cannot be read, so the services are tested all the
  // same.
  int ambiente = kAmbienteProducaoRestrita;
  try {
    ambiente = eSocialRuv(Contexto()).PegarCFGEmpresa(codigoEmpresa_, {}, true).tipoAmbiente;
  } catch (const std::exception&) {
    // the configuration's failure is the first check's line
  }
  const TnEnderecosServicos enderecos = TnEnderecosServicos::DaInstalacao();
  for (TnServicoWeb servico : {TnServicoWeb::EnviarLoteEventos, TnServicoWeb::ConsultarLoteEventos}) {
    const std::string endereco = enderecos.Endereco(servico, ambiente);
    if (endereco.empty()) {
      // There is no address to show, so the service's name takes its place in the line, and the
      // loop goes on to the next service.
      Erro(ClassificarFalhaWebService(NomeServicoWeb(servico), "Endereço do serviço não configurado (" +
                                                                   NomeConfiguracaoServico(servico, ambiente) + ").")
               .texto);
      continue;
    }
    ValidarWebService(endereco);
  }

  if (Mensagens().TemErro())
    MsgTree(TnTipoMensagem::Aviso, "Validação do certificado digital concluída. Verifique as etapas que apresentaram erro.");
  else
    MsgTree(TnTipoMensagem::Titulo, "Validação do certificado digital concluída.");
}

bool TnDPValidarCertificadoConfigurado::ValidarConfiguracao() {
  try {
    // The result is dropped: the call matters for its exception, which the catch below turns into
    // the error line.
    eSocialRuv(Contexto()).PegarCFGEmpresa(codigoEmpresa_, {}, true);
    TnControleCertificadoDigital certificado(Contexto().Conexao());
    certificado.SetCodigoEmpresa(codigoEmpresa_);
    certificado.SetNomeEvento("S-2200");
    // The kind is set on the shared object before each read, since PegarInfoCertificado takes no
    // argument.
    auto ler = [&](TnTipoInfoCertificado tipo) {
      certificado.SetTipoInformacao(static_cast<int>(tipo));
      return certificado.PegarInfoCertificado();
    };
    serial_ = ler(TnTipoInfoCertificado::Serial);
    vencimento_ = ler(TnTipoInfoCertificado::Vencimento);
    identificacao_ = ler(TnTipoInfoCertificado::Identificacao);
    caminho_ = ler(TnTipoInfoCertificado::Caminho);
    senha_ = ler(TnTipoInfoCertificado::Senha);
  } catch (const std::exception& e) {
    Erro(e.what());
    return false;
  }
  const std::string serial(ApararEspacos(serial_));
  if (serial.empty() || Contem(serial, "Nenhum")) {
    Erro("Certificado digital não encontrado nas configurações de de Outorga/eSocial.");
    return false;
  }
  Sucesso("Certificado digital encontrado nas configurações de Outorga/eSocial.");
  const std::optional<TnData> vencimento = DataDoVencimento(vencimento_);
  // The expiry day itself still passes: for 10/03/2030 the error starts on 11/03/2030.
  if (vencimento && TnData::Hoje() > *vencimento) {
    Erro("Certificado digital vencido. Vencimento " + vencimento->ParaTextoBR() + ".");
    return false;
  }
  Sucesso("Vencimento do certificado digital validado com sucesso.");
  return true;
}

bool TnDPValidarCertificadoConfigurado::ValidarArquivo() {
  namespace fs = std::filesystem;
  std::error_code erro;
  const std::string local = TnControleValidacaoCertificado::MontarCaminhoCertificado(serial_);
  // Both values are needed to open the file later, so a missing password leads to the service even
  // when the file is on disk.
  if (!caminho_.empty() && !senha_.empty()) {
    if (fs::is_regular_file(caminho_, erro)) return true;
    if (fs::is_regular_file(local, erro)) {
      caminho_ = local;
      return true;
    }
  }
  // Fetched from the certificate service; its failures end the run.
  caminho_ = serial_;
  // Cleared before the query, so the stored password is not tried on the file the service returns.
  ApagarSegredo(senha_);
  TnApiCertificado api;
  api.SetCodigoCliente(TnDMPersonalizacao::GetPersoCodigo());
  api.SetIdentificacao(identificacao_);
  const nlohmann::json resposta = api.ConsultarCertificado();
  std::string arquivo;
  // Presence and type are tested at each level because operator[] on a const json has undefined
  // behaviour for a missing key. An arquivo that is absent or not text stays empty and ends in the
  // error line below.
  if (resposta.is_object() && resposta.contains("dados") && resposta["dados"].is_object()) {
    const nlohmann::json& dados = resposta["dados"];
    if (dados.contains("arquivo") && dados["arquivo"].is_string()) arquivo = dados["arquivo"].get<std::string>();
    if (dados.contains("senha") && dados["senha"].is_string()) senha_ = dados["senha"].get<std::string>();
  }
  if (ApararEspacos(arquivo).empty()) {
    Erro("Certificado digital indisponível na central de certificados.");
    return false;
  }
  Sucesso("Certificado digital encontrado na central de certificados com sucesso.");
  std::string conteudo = DecodificarBase64Certificado(arquivo);
  TnCertificadoDigital::DePKCS12(conteudo, senha_);  // a file that does not open is never kept
  fs::create_directories(fs::path(local).parent_path());
  {
    // Opening with trunc empties the file, and access is cut to the owner before the content goes
    // in. The block closes the stream, which flushes it, before the path is recorded and
    // ValidarAssinatura reads the file.
    std::ofstream saida(local, std::ios::binary | std::ios::trunc);
    fs::permissions(local, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    saida << conteudo;
  }
  ApagarSegredo(conteudo);
  // Recorded under the same company and event name that ValidarConfiguracao reads with.
  TnControleCertificadoDigital controle(Contexto().Conexao());
  controle.SetCodigoEmpresa(codigoEmpresa_);
  controle.SetNomeEvento("S-2200");
  controle.SetCertificadoCaminho(local);
  controle.SetCertificadoSenha(senha_);
  controle.GravarInfoCertificado();
  caminho_ = local;
  return true;
}

// Opening the file and signing share one try, so a password that does not fit and a failed
// signature give the same line with a different detail. The signed XML is dropped; only an
// exception counts as failure.
void TnDPValidarCertificadoConfigurado::ValidarAssinatura() {
  try {
    const TnCertificadoDigital certificado = TnCertificadoDigital::DeArquivoPKCS12(caminho_, senha_);
    TnAssinaXMLeSocial assinador(certificado);
    assinador.Assinar(kXMLValidacaoCertificado, "eSocial");
    Sucesso("A assinatura de um arquivo com o certificado digital foi realizada com sucesso.");
  } catch (const std::exception& e) {
    Erro(std::string("Não foi possível efetuar a assinatura de um arquivo com o certificado digital. ") + e.what());
  }
}

// Tests one address with a client of its own. A reply is judged by its code and body, an exception
// by its text, so a failed connection becomes a line and does not stop the loop in Executar. The
// company's certificate is not given to the client here, so the result says nothing about it.
void TnDPValidarCertificadoConfigurado::ValidarWebService(const std::string& endereco) {
  TnLinhaWebService linha;
  try {
    TnHTTP http;
    http.SetVersaoTLSUnica(TnVersaoTLS::TLS1_2);
    http.SetAutoridadesConfiaveis(AutoridadesDaInstalacao());
    http.AdicionarCabecalho("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    http.AdicionarCabecalho("Content-Type", "application/json; charset=utf-8");
    const TnRespostaHTTP resposta = http.Get(endereco);
    linha = ClassificarRespostaWebService(endereco, resposta.codigo, resposta.corpo);
  } catch (const std::exception& e) {
    linha = ClassificarFalhaWebService(endereco, e.what());
  }
  if (linha.sucesso)
    Sucesso(linha.texto);
  else
    Erro(linha.texto);
}

}  // namespace ostrel

namespace nDPValidarCertificadoConfigurado_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnDPValidarCertificadoConfigurado>(ostrel::kFatosValidarCertificado));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPValidarCertificadoConfigurado_U
