/*
 * Builds the guide list in two passes over one TnExecucaoLista, which carries the connection, the
 * competence, the messages and the queues between the private methods. Executar loads the
 * configuration into FDataSetConfig, and DepoisExecutareFecharTransacao then starts
 * ConstruirLista, which reads it. The first pass validates each company and code and writes the
 * row at once, except for code 42, whose companies are queued. The second pass has the SEFIP
 * process generate debts for the queued companies, checks them and writes their rows. Contracts
 * without a processed event are gathered on the way and reported together at the end.
 */
#include "nRuvDPGravarListaGuiaAutomatizada_U.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "corvane/guides/api/nRuvSqlControleTransmissaoGuiaAutomatizada_U.h"
#include "corvane/guides/api/nRuvSqlExecucaoGuiaAutomatizada_U.h"
#include "nApuracaoGuiaAutomatizada_U.h"
#include "nChecagemFGTSGuiaAutomatizada_U.h"
#include "nRuvValidarExecucaoGuiaAutomatizada_U.h"
#include "nVerificacaoCertificadoGuia_U.h"
#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
// Handed to kUnidade at the end of the file, which registers the class with this caption and with
// its access right declared as not controlled.
constexpr TnFatosClasse kFatosGravarListaGuias{.caption = kCaptionGravarListaGuias,
                                               .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kSenderListaGuias = "TnRuvDPGravarListaGuiaAutomatizada";
// Compared as text with the trimmed code; this match alone sends a company to the second pass
// instead of straight to GravarLinha.
constexpr const char* kApuracaoFGTSMensal = "42";
constexpr int kEtapaEnvioGuia = 2;

// Newest DATAINICIAL first, so the first row is the latest configuration. The competence takes no
// part in the choice.
constexpr const char* kSqlUtilizarOutorgaGuia =
    "SELECT UTILIZAROUTORGA FROM ESOCIALCFG WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY DATAINICIAL DESC";
constexpr const char* kSqlInscricaoEstabGuia =
    "SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = 1";

// Whether the company's latest eSocial configuration uses a power of attorney.
bool UsaOutorgaListaGuias(TnDMConexao& conexao, int empresa) {
  auto cfg = conexao.Abrir(kSqlUtilizarOutorgaGuia, {{"CODIGOEMPRESA", empresa}}, 1);
  // A company without any configuration row counts as not using a power of attorney, and so does
  // any value other than "1" once trimmed.
  return !cfg->IsEmpty() && ApararEspacos(cfg->FieldByName("UTILIZAROUTORGA").ComoString()) == "1";
}

// The digits of the company's first power of attorney in force; nullopt without one.
std::optional<std::string> InscricaoOutorgaVigenteListaGuias(TnDMConexao& conexao, int empresa, TnData compet) {
  auto inscricao = InscricaoOutorgaVigente(conexao, TnValor(empresa), compet);
  // The absence stays a nullopt and does not become an empty text, because ValidarEmpresaApuracao
  // decides by whether a value is present, not by its content.
  if (!inscricao) return std::nullopt;
  return bookkeeping::SoDigitos(*inscricao);
}

}  // namespace

std::string MensagemApuracaoJaEfetuada(int codigoEmpresa) {
  return "Empresa " + std::to_string(codigoEmpresa) + " com período e apuração já efetuados.";
}

std::string MensagemOutorgaNaoVigente(int codigoEmpresa) {
  return "Empresa " + std::to_string(codigoEmpresa) +
         " configurada para utilizar outorga, porém não possui uma outorga vigente.";
}

// What one run holds: its parameters, its messages and what waits for the
// FGTS checks. Freed when the run ends, whatever happened.
struct TnRuvDPGravarListaGuiaAutomatizada::TnExecucaoLista {
  // Borrowed from ConstruirLista's caller, so it has to outlive the run.
  TnDMConexao& conexao;
  TnData compet;
  // compet as dd/mm/yyyy, converted once: the SEFIP process receives it and the missing-debt
  // message quotes it.
  std::string textoCompet;
  TnAviso avisos;
  // Companies that passed the first checks for code 42, in the order met and without repeats;
  // filled by the first pass and consumed by the second.
  std::vector<int> empresasFGTS;
  // "company;contract" -> "Funcionário: contract", in the order met, each once.
  std::vector<std::pair<std::string, std::string>> eventosNaoProcessados;
};

// ---------------------------------------------------------------- parameters

void TnRuvDPGravarListaGuiaAutomatizada::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kPainelGravarListaGuias);
  p.AddItem("pCodigoConfigGuiaAutomatizada", "Configuração", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pCompet", "Competência", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  // A list in one text, such as "40;42", which ConstruirLista splits and trims.
  p.AddItem("pTipoApuracaoGuia", "Tipos de Apuração", {TnTipoCampo::String, 100}).SetRequired(true);
}

// ---------------------------------------------------------------- run

void TnRuvDPGravarListaGuiaAutomatizada::Executar() {
  TnDMPowerParam::Executar();
  const int codigo = Param("pCodigoConfigGuiaAutomatizada").Valor().ComoInteger();
  // Kept in a member because ConstruirLista and GravarLinha read it after this method has
  // returned.
  FDataSetConfig = Contexto().Conexao().Abrir(TnRuvSqlExecucaoGuiaAutomatizada::GetSqlConfiguracao(),
                                              {{"CODIGOCONFIGGUIAAUTOMATIZADA", codigo}});
  // The dataset is already assigned when this throws, so a refused code leaves an empty
  // configuration here rather than the one of an earlier run.
  if (FDataSetConfig->IsEmpty())
    throw std::runtime_error("Configuração da automatização das guias " + std::to_string(codigo) + " não encontrada.");
}

void TnRuvDPGravarListaGuiaAutomatizada::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // Needs the FDataSetConfig that Executar filled, since ConstruirLista dereferences it straight
  // away.
  ConstruirLista(Contexto().Conexao());
}

void TnRuvDPGravarListaGuiaAutomatizada::DataModuleDestroy() {
  // Released before the base class does its own teardown.
  FDataSetConfig.reset();
  TnDMPowerParam::DataModuleDestroy();
}

void TnRuvDPGravarListaGuiaAutomatizada::ConstruirLista(TnDMConexao& conexao) {
  const TnData compet = Param("pCompet").Valor().ComoData();
  TnExecucaoLista run{
      .conexao = conexao, .compet = compet, .textoCompet = compet.ParaTextoBR(), .avisos = TnAviso(Mensagens())};
  // Blank pieces are dropped: "40; ;42" gives "40" and "42". Order and repeats are kept, so the
  // codes run just as they were asked.
  std::vector<std::string> apuracoes;
  for (const std::string& a : SepararLista(GetControlValues("pTipoApuracaoGuia")))
    if (!ApararEspacos(a).empty()) apuracoes.emplace_back(ApararEspacos(a));

  const TnClientDataSet& cfg = *FDataSetConfig;
  // The configuration's processing group and its company go in together and come back as one
  // company selection.
  const std::string selecao(
      ApararEspacos(EmpresasGrupoCalculo(conexao, cfg.FieldByName("CODIGOGRUPOPROC").Valor().ComoInteger(),
                                         cfg.FieldByName("CODIGOEMPRESACFG").ComoString())));
  // A configuration names a company or a group: without either, no company.
  if (!selecao.empty()) {
    auto empresas = CriarListaEmpresa(conexao, selecao);
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
      for (const std::string& apuracao : apuracoes) {
        // An unknown code throws during its own turn, which also cuts off the second pass. With
        // "40;43;41" the first company gets its row for 40 and nothing follows; with "42;43" the
        // company queued for 42 gets no row at all.
        const int tipoGuia = TipoGuiaDaApuracao(apuracao);
        // A refusal skips this code only; the company's other codes still get their turn.
        if (!ValidarEmpresaApuracao(run, empresa, apuracao, tipoGuia)) continue;
        if (apuracao == kApuracaoFGTSMensal) {
          // With "42;42" both turns pass the duplicate check, because no row for 42 is written
          // before the second pass. This search keeps the company from being queued, and later
          // written, twice.
          if (std::find(run.empresasFGTS.begin(), run.empresasFGTS.end(), empresa) == run.empresasFGTS.end())
            run.empresasFGTS.push_back(empresa);
        } else {
          GravarLinha(run, empresa, apuracao, tipoGuia);
        }
      }
    }
  }
  if (!run.empresasFGTS.empty()) {
    // Runs for all queued companies before the first check, because ValidarFGTS looks for the
    // debts this step may generate.
    GerarDebitosSefip(run);
    for (int empresa : run.empresasFGTS)
      if (ValidarFGTS(run, empresa)) GravarLinha(run, empresa, kApuracaoFGTSMensal, kTipoGuiaFGTSDigital);
  }
  // Reported after the loop so that the contracts of all companies stand under a single title.
  if (!run.eventosNaoProcessados.empty()) {
    run.avisos.AddTituloMensagem(kMsgEventoRemuneratorioNaoProcessado);
    // The key "1;700" is cut at the semicolon, so the warning for contract 700 goes out with
    // company code "1".
    for (const auto& [chave, valor] : run.eventosNaoProcessados)
      run.avisos.AddAviso(valor, chave.substr(0, chave.find(';')));
  }
  // Reached also when no company was selected or no row was written; only an exception skips it.
  run.avisos.AddMensagemFinal(kMsgListaGuiasExecutada);
}

// The duplicate, then the power of attorney.
bool TnRuvDPGravarListaGuiaAutomatizada::ValidarEmpresaApuracao(TnExecucaoLista& run, int empresa,
                                                                const std::string& apuracao, int tipoGuia) {
  // True means that no row exists yet for this company, competence, guide type and code.
  const bool livre = TValidarExecucaoGuiaAutomatizada::New()
                         ->SetCodigoEmpresa(empresa)
                         .SetTipoApuracao(apuracao)
                         .SetCompet(run.compet)
                         .SetTipoGuia(tipoGuia)
                         .Validar();
  if (!livre) {
    run.avisos.AddAviso(MensagemApuracaoJaEfetuada(empresa));
    return false;
  }
  // The search for a power of attorney in force runs only when the configuration uses one; a
  // company that does not passes at once.
  if (!UsaOutorgaListaGuias(run.conexao, empresa) ||
      InscricaoOutorgaVigenteListaGuias(run.conexao, empresa, run.compet))
    return true;
  run.avisos.AddAviso(MensagemOutorgaNaoVigente(empresa));
  return false;
}

// The FGTS debts of the companies whose contributions do not come from the
// employer calculation, by the SEFIP process when it is installed.
void TnRuvDPGravarListaGuiaAutomatizada::GerarDebitosSefip(TnExecucaoLista& run) {
  std::string empresas;
  // Joins the codes with semicolons: if companies 1, 2 and 3 wait and only 2 uses the employer
  // calculation, the text is "1;3".
  for (int empresa : run.empresasFGTS)
    if (!payroll::TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa, run.compet))
      empresas += (empresas.empty() ? "" : ";") + std::to_string(empresa);
  if (empresas.empty()) return;
  // A missing process is logged and not raised, so ValidarFGTS still goes on with the debts
  // already recorded.
  if (!nFindClass(kClasseSefip)) {
    Logar(kSenderListaGuias, std::string("O processo SEFIP (") + kClasseSefip +
                                 ") não está instalado: os débitos FGTS das empresas " + empresas +
                                 " não foram gerados por ele.");
    return;
  }
  TnSubProcesso sefip(kClasseSefip);
  // Set before Processar, so that the subprocess writes its messages into this run's tree.
  sefip->SetMsgTreeLista(&Mensagens());
  // Parameters are set by alias and as text, since the class is known here only by name; a wrong
  // alias would not show when compiling.
  for (const auto& [alias, valor] : std::vector<std::pair<const char*, std::string>>{{"Compet", run.textoCompet},
                                                                                     {"TipoArq1", "1"},
                                                                                     {"Empresas", empresas},
                                                                                     {"Estabs", ""},
                                                                                     {"Funcs", ""},
                                                                                     {"Tercs", ""},
                                                                                     {"PastaArq", ""},
                                                                                     {"pCodigoImposto", "1000"},
                                                                                     {"pVariacaoImposto", "71"}})
    sefip->SetControlValues(alias, valor);
  sefip->Processar();
}

// The competence's FGTS debt, then every contract owing it covered by a
// processed event.
bool TnRuvDPGravarListaGuiaAutomatizada::ValidarFGTS(TnExecucaoLista& run, int empresa) {
  const std::string codigo = std::to_string(empresa);
  // Without a debt the contracts are not examined, so such a company adds nothing to
  // eventosNaoProcessados.
  if (!TemDebitoFGTSGuiaAutomatizada(run.conexao, empresa, run.compet)) {
    run.avisos.AddTituloMensagem(kMsgDebitoFGTSNaoEncontrado);
    run.avisos.AddAviso(
        "Código Imposto: " + std::to_string(kCodigoImpostoFGTSGuia) + " - Data Lançamento: " + run.textoCompet, codigo);
    return false;
  }
  const std::vector<int> faltando = ContratosSemEventoRemuneratorio(run.conexao, empresa, run.compet);
  for (int contrato : faltando) {
    // The company is part of the key, so contract 700 of company 1 and contract 700 of company 2
    // remain two entries.
    std::string chave = codigo + ";" + std::to_string(contrato);
    const bool visto = std::any_of(run.eventosNaoProcessados.begin(), run.eventosNaoProcessados.end(),
                                   [&](const auto& e) { return e.first == chave; });
    // chave is moved from here, so the search that compares against it has to come first.
    if (!visto) run.eventosNaoProcessados.emplace_back(std::move(chave), "Funcionário: " + std::to_string(contrato));
  }
  // Depends on what this call found, not on what it newly listed: one uncovered contract is enough
  // to withhold the company's row.
  return faltando.empty();
}

namespace {

// The inscription whose certificate signs the company's guides: the power of
// attorney's in force when the company uses one, else establishment 1's.
std::string InscricaoCertificadoListaGuias(TnDMConexao& conexao, int empresa, TnData compet) {
  // Falls through to establishment 1 when no power of attorney is in force. For rows of this run
  // ValidarEmpresaApuracao has already refused a company that uses one without having it.
  if (UsaOutorgaListaGuias(conexao, empresa))
    if (auto inscricao = InscricaoOutorgaVigenteListaGuias(conexao, empresa, compet)) return *inscricao;
  auto estab = conexao.Abrir(kSqlInscricaoEstabGuia, {{"CODIGOEMPRESA", empresa}}, 1);
  // Without establishment 1 the inscription is empty and the certificate query still goes ahead
  // with it.
  return estab->IsEmpty() ? std::string() : bookkeeping::SoDigitos(estab->FieldByName("INSCRFEDERAL").ComoString());
}

// The certificate service's reply for the inscription; a failed call is an
// empty reply.
std::string RespostaCertificadoListaGuias(TnDMConexao& conexao, const std::string& inscricao) {
  // Keeps a failing query from stopping the run: the exception is logged, and the empty reply goes
  // to AvaliarRespostaCertificadoGuia, which decides the row's status.
  try {
    return bookkeeping::TnApiCertificado::New()->ConsultarVencimentoCertificado(
        conexao, TnDMPersonalizacao::GetPersoCodigo(), inscricao);
  } catch (const std::exception& e) {
    LogarExcecao(kSenderListaGuias, e);
    return {};
  }
}

}  // namespace

void TnRuvDPGravarListaGuiaAutomatizada::GravarLinha(TnExecucaoLista& run, int empresa, const std::string& apuracao,
                                                     int tipoGuia) {
  const std::string inscricao = InscricaoCertificadoListaGuias(run.conexao, empresa, run.compet);
  const TnVerificacaoCertificadoGuia certificado =
      AvaliarRespostaCertificadoGuia(RespostaCertificadoListaGuias(run.conexao, inscricao), TnDataHora::Agora());
  // An error is reported under the company's code, yet the row is still written with the status
  // that came with it.
  if (!certificado.erro.empty()) run.avisos.AddErro(certificado.erro, std::to_string(empresa));
  // Governs both DATAHORAOBSERVACAO and OBSERVACAO, so the two are filled together or null
  // together.
  const bool comObservacao = !certificado.observacao.empty();
  const TnClientDataSet& cfg = *FDataSetConfig;
  // The configuration's settings are copied into the row, with CODIGOCONFIGORIGEM naming their
  // source, so the row carries the values in force when it was written.
  const TnParametros p{{"COMPET", run.compet},
                       {"CODIGOEMPRESA", static_cast<std::int16_t>(empresa)},
                       {"TIPOGUIA", static_cast<std::int16_t>(tipoGuia)},
                       {"TIPOAPURACAO", static_cast<std::int16_t>(InteiroDeTextoOuZero(apuracao))},
                       {"PROCESSAREINF", cfg.FieldByName("PROCESSAREINF").Valor()},
                       {"DIAINICIOCONSULTA", cfg.FieldByName("DIAINICIOCONSULTA").Valor()},
                       {"ARREDONDAMENTO", cfg.FieldByName("ARREDONDAMENTO").Valor()},
                       {"ENVIOAUTOVANTA", cfg.FieldByName("ENVIOAUTOVANTA").Valor()},
                       {"TIPOENVIOVANTA", cfg.FieldByName("TIPOENVIOVANTA").Valor()},
                       {"CODIGOCONFIGORIGEM", cfg.FieldByName("CODIGOCONFIGGUIAAUTOMATIZADA").Valor()},
                       {"STATUS", static_cast<std::int16_t>(certificado.status)},
                       {"DATAHORAOBSERVACAO", comObservacao ? TnValor(TnDataHora::Agora()) : TnValor()},
                       {"OBSERVACAO", comObservacao ? TnValor(certificado.observacao) : TnValor()},
                       {"ETAPAENVIO", kEtapaEnvioGuia}};
  ExecutarEscritaListaGuia(run.conexao, TnRuvSqlExecucaoGuiaAutomatizada::GetSqlInsertListaGuiaAutomatizada(), p);
}

}  // namespace corvane

namespace nRuvDPGravarListaGuiaAutomatizada_U {
namespace {
// Other code reaches the class by its name, and this registration is what ties the name to the
// type.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPGravarListaGuiaAutomatizada>(corvane::kFatosGravarListaGuias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGravarListaGuiaAutomatizada_U
