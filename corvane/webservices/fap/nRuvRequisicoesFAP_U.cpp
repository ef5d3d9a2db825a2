#include "nRuvRequisicoesFAP_U.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/debts/taxregistries/nRuvDMIntegracaoFAPEstab_U.h"
#include "corvane/webservices/fap/nRuvRespostasAPIFAP_U.h"
#include "corvane/webservices/fap/nRuvRestRequestAPIFAP_U.h"
#include "corvane/webservices/rest/nRuvConfigServicosRest_U.h"
#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nGravacaoFAPEstab_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoObservacaoFAP = 500;

// The text cut to the column's characters.
std::string NoLimiteObservacaoFAP(const std::string& texto) {
  return texto.substr(0, BytePeloCaractereUTF8(texto, kTamanhoObservacaoFAP));
}

std::string TextoCampoFAP(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}

// The work in a transaction 1 of its own: committed, or rolled back and passed on.
template <class TTrabalho>
void EmTransacaoPropriaFAP(TnDMConexao& conexao, TTrabalho&& trabalho) {
  conexao.StartTransaction(1);
  try {
    trabalho();
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

std::unique_ptr<TnSQLGenerator> AtualizacaoIntegracaoFAP(int empresa, const TnData& compet) {
  auto g = TnSQLGenerator::New("INTEGRACAOFAP", TnSQLGenerator::kUpdate);
  g->Condicao("CODIGOEMPRESA", TnValor(empresa), TnTipoCampo::SmallInt)
      .Condicao("COMPET", TnValor(compet), TnTipoCampo::Date);
  return g;
}

}  // namespace

std::string TextoFAPForaDaAbrangencia(int estab, const std::string& valor) {
  return "FAP " + valor + " do estabelecimento " + std::to_string(estab) +
         " fora da abrangência permitida (0,5000 a 2,0000): não gravado.";
}

// ---------------------------------------------------------------- the chain's values

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::SetMostrarMsgErro(bool _AMostrarMsgErro) {
  FMostrarMsgErro = _AMostrarMsgErro;
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::SetConexao(TnDMConexao* _AConexao) {
  FConexaoAtual = _AConexao;
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::SetAnoConsulta(int _AAno) {
  FAnoConsulta = _AAno;
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::SetCodigoEmpresa(int _AEmpresa) {
  FCodigoEmpresa = _AEmpresa;
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::SetCodigoIdAPI(std::int64_t _AID) {
  FID = _AID;
  return *this;
}

// ---------------------------------------------------------------- shared routines

TnDMConexao& TnRuvRequestsAPIFAP::ConexaoLeitura() const {
  return FConexaoAtual ? *FConexaoAtual : TnContextoHost::Atual().Conexao();
}

void TnRuvRequestsAPIFAP::Gravar(const TnSQLGenerator& comando) const {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  EmTransacaoPropriaFAP(conexao, [&] { conexao.Executar(comando.SQL(), comando.Parametros()); });
}

std::string TnRuvRequestsAPIFAP::Pedir(bool post, const std::string& recurso, const std::string& json) const {
  try {
    TnRuvRestRequestAPIFAP cliente;
    return post ? cliente.Post(recurso, json) : cliente.Get(recurso, json);
  } catch (const std::exception& e) {
    throw EnServicoRest(post ? std::string(kMsgProblemasConexaoFAP) + "\r\n" + e.what()
                             : std::string(kMsgProblemasConexaoFAP));
  }
}

// A failure shown to the person and dropped, when asked and someone can
// answer; otherwise it goes on to the caller.
template <class TPasso>
void TnRuvRequestsAPIFAP::ComRegraExibicao(TPasso&& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    if (!FMostrarMsgErro || EhExecutorVorn()) throw;
    const std::exception_ptr original = std::current_exception();
    try {
      nMessageDlg(e.what(), TnTipoDialogo::Informacao, {"Ok"});
    } catch (const EnPerguntaSemResposta&) {
      std::rethrow_exception(original);
    }
  }
}

// ---------------------------------------------------------------- the steps

bool TnRuvRequestsAPIFAP::CertificadoValido(const std::string& inscricao) {
  FCNPJ = SomenteDigitos(inscricao);
  const std::string resposta = bookkeeping::TnApiCertificado::New()->ConsultarVencimentoCertificado(
      ConexaoLeitura(), TnDMPersonalizacao::GetPersoCodigo(), FCNPJ);
  const bookkeeping::TnRespostaVencimentoCertificado lida = bookkeeping::LerRespostaVencimentoCertificado(resposta);
  if (!lida.json || !lida.sucesso) return false;
  if (!lida.validade)
    throw std::runtime_error(std::string(bookkeeping::kMsgDataCertificadoInvalida) + lida.vencimento + ")");
  return !(*lida.validade < TnDataHora::Agora());
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::ValidarCertificadoDigital() {
  TnDMConexao& conexao = ConexaoLeitura();
  const TnParametros empresa{{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)}};
  auto estab = conexao.Abrir(
      "SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = 1", empresa, 1);
  if (CertificadoValido(estab->IsEmpty() ? std::string() : TextoCampoFAP(*estab, "INSCRFEDERAL"))) return *this;
  auto outorga = conexao.Abrir(
      "SELECT C.INSCRFEDERAL FROM OUTORGADO O JOIN CERTIFICADOOUTORGA C ON "
      "C.CODIGOCERTIFICADOOUTORGA = O.CODIGOCERTIFICADOOUTORGA WHERE O.CODIGOEMPRESA = :CODIGOEMPRESA "
      "ORDER BY O.INICIOVIGENCIA DESC",
      empresa, 1);
  if (!outorga->IsEmpty() && CertificadoValido(TextoCampoFAP(*outorga, "INSCRFEDERAL"))) return *this;
  GravarObservacao(bookkeeping::kObsCertificadoNaoLocalizado);
  throw std::runtime_error(bookkeeping::kObsCertificadoNaoLocalizado);
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::ConsultarAno() {
  bool oferecido = false;
  ComRegraExibicao([&] {
    const auto resposta = MapearJson<TnRuvResponseFAPConsultarAno>(Pedir(false, "/api/v1/AnoLiberado", ""));
    if (!resposta.Sucesso()) throw std::runtime_error(kMsgErroConsultarAnoFAP);
    for (const TnRuvDadosFAPConsultarAno& d : resposta.Dados())
      if (d.ano == FAnoConsulta) oferecido = true;
  });
  if (!oferecido) throw std::runtime_error(kMsgAnoIndisponivelFAP);
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::EnviarRegistro() {
  ComRegraExibicao([&] {
    if (FID > 0) return;
    ValidarCertificadoDigital();
    ConsultarAno();
    FResponse = Pedir(true, "/api/v1/Fila", MontarJsonEnviarFila());
    ProcessarRetornoEnviarFila();
  });
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::AtualizarStatusEtapaFila() {
  ComRegraExibicao([&] {
    if (FID <= 0) return;
    FResponse = Pedir(false, "/api/v1/Fila", MontarJsonConsultarFila());
    ProcessarRetornoConsultarFila();
  });
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::ConsultarValoresFAP() {
  ComRegraExibicao([&] {
    if (FEtapa != kEtapaFinalFilaFAP) return;
    FResponse = Pedir(false, "/api/v1/Valor", MontarJsonConsultarValores());
    ProcessarRetornoConsultarValores();
  });
  return *this;
}

IInterfaceRequestAPIFAP& TnRuvRequestsAPIFAP::AtualizaDataHoraConsulta() {
  auto g = AtualizacaoIntegracaoFAP(FCodigoEmpresa, Compet());
  g->Campo("DATAHORACONSULTA", TnValor(TnDataHora::Agora()), TnTipoCampo::TimeStamp);
  Gravar(*g);
  return *this;
}

// ---------------------------------------------------------------- bodies and replies

std::string TnRuvRequisicoesFAP::MontarJsonEnviarFila() {
  auto estab = ConexaoLeitura().Abrir(
      "SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY CODIGOESTAB",
      {{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)}}, 1);
  const std::string raiz = estab->IsEmpty() ? std::string() : SomenteDigitos(TextoCampoFAP(*estab, "INSCRFEDERAL")).substr(0, 8);
  nlohmann::ordered_json corpo;
  corpo["inscricaoFederalCertificado"] = FCNPJ;
  corpo["cnpjRaiz"] = raiz;
  corpo["anoVigencia"] = FAnoConsulta;
  return corpo.dump();
}

std::string TnRuvRequisicoesFAP::MontarJsonConsultarFila() {
  nlohmann::ordered_json corpo;
  corpo["filaId"] = FID;
  return corpo.dump();
}

std::string TnRuvRequisicoesFAP::MontarJsonConsultarValores() { return MontarJsonConsultarFila(); }

void TnRuvRequisicoesFAP::ProcessarRetornoEnviarFila() {
  const auto resposta = MapearJson<TnRuvResponseFAPAdicionarFila>(FResponse);
  if (!resposta.Sucesso()) return;
  FID = resposta.Dados().id;
  auto g = AtualizacaoIntegracaoFAP(FCodigoEmpresa, Compet());
  g->Campo("CODIGOAPI", TnValor(static_cast<std::int32_t>(FID)), TnTipoCampo::Integer);
  Gravar(*g);
}

void TnRuvRequisicoesFAP::ProcessarRetornoConsultarFila() {
  const auto resposta = MapearJson<TnRuvResponseFAPEtaparFila>(FResponse);
  if (!resposta.Sucesso()) return;
  FEtapa = resposta.Dados().etapa;
  auto g = AtualizacaoIntegracaoFAP(FCodigoEmpresa, Compet());
  g->Campo("STATUS", TnValor(static_cast<std::int32_t>(FEtapa)), TnTipoCampo::Integer)
      .Campo("OBSERVACAO", TnValor(NoLimiteObservacaoFAP(resposta.Dados().mensagemStatus)), TnTipoCampo::String)
      .Condicao("CODIGOAPI", TnValor(static_cast<std::int32_t>(FID)), TnTipoCampo::Integer);
  Gravar(*g);
}

// Each establishment's value in its own transaction; one whose CNPJ is not
// the company's is skipped; one outside the legal range, or new without an
// earlier RAT, is named in the row's observation and not written.
void TnRuvRequisicoesFAP::ProcessarRetornoConsultarValores() {
  const auto resposta = MapearJson<TnRuvResponseFAPConsultarValores>(FResponse);
  if (!resposta.Sucesso()) return;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  std::vector<std::string> recusas;
  for (const TnRuvDadosFAPConsultarValores& valor : resposta.Dados()) {
    auto estab = ConexaoLeitura().Abrir(
        "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND INSCRFEDERAL = :INSCRFEDERAL",
        {{"CODIGOEMPRESA", TnValor(FCodigoEmpresa)},
         {"INSCRFEDERAL", TnValor(FormatarInscrFederal(tifCNPJ, valor.cnpjEstab))}},
        1);
    if (estab->IsEmpty()) continue;
    const int codigoEstab = estab->FieldByName("CODIGOESTAB").ComoInteger();
    const TnDecimal fap = TnDecimal::DeDouble(valor.percentual, 4);
    if (!FAPValido(fap)) {
      recusas.push_back(TextoFAPForaDaAbrangencia(codigoEstab, fap.ParaTextoBR()));
      continue;
    }
    const TnData competValor = TnData::DeAnoMesDia(static_cast<int>(valor.anoVigencia), 1, 1);
    EmTransacaoPropriaFAP(conexao, [&] {
      if (!payroll::GravarFAPEstabelecimento(conexao, FCodigoEmpresa, codigoEstab, competValor, fap))
        recusas.push_back(payroll::TextoEstabSemRATFAP(codigoEstab));
    });
  }
  if (!recusas.empty()) GravarObservacao(JuntarMensagensJson(recusas));
}

void TnRuvRequisicoesFAP::GravarObservacao(const std::string& texto) {
  auto g = AtualizacaoIntegracaoFAP(FCodigoEmpresa, Compet());
  g->Campo("OBSERVACAO", TnValor(NoLimiteObservacaoFAP(texto)), TnTipoCampo::String);
  Gravar(*g);
}

}  // namespace corvane
