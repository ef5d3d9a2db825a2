#include "nRuvDPDownloadXMLeSocialConfig_U.h"

#include <cstdio>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPeriodosDownload_U.h"
#include "nRuvRepositorioDownloadEsocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDownloadXMLeSocialConfig{.categoria = menu::kPortabilidadeImportacaoESocial,
                                                       .caption = "Importação Dados eSocial",
                                                       .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kEmpresaDownloadXMLeSocialConfig = "pCodigoEmpresa";
constexpr const char* kDataInicialDownloadXMLeSocialConfig = "pDataInicial";
constexpr const char* kDataFinal = "pDataFinal";
constexpr const char* kAreaTrabalho = "pAreaTrabalhoImportacao";
constexpr int kDuracaoPeriodo = 31;

constexpr const char* kAvisoCentral =
    "A Central de Downloads XML pode ficar indisponível ou apresentar lentidão nas consultas realizadas durante o "
    "dia devido a instabilidades e bloqueios de acesso robotizado do Portal eSocial, devido a isso os retornos das "
    "consultas serão prováveis no período noturno, onde a demanda de acesso é menor. \n"
    "Sugerimos a execução do download em horário noturno ou o download manual dos arquivos no Portal do eSocial e a "
    "importação pela Origem de Importação por \"Arquivos XML Local\"";

TnData DataDoPainel(const std::string& texto) { return TnData::Ler(texto).value_or(TnData()); }

std::string Formatar(const char* formato, const std::string& a, const std::string& b) {
  char texto[160];
  std::snprintf(texto, sizeof texto, formato, a.c_str(), b.c_str());
  return texto;
}

}  // namespace

void TnRuvDPDownloadXMLeSocialConfig::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
  cartoes_.AdicionarAlerta(
      {.nome = "AvisoCentralDownload", .texto = kAvisoCentral, .tamanhoDesktop = 8, .tamanhoCloud = 18});
}

void TnRuvDPDownloadXMLeSocialConfig::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddSeparador("Filtros");
  Params()
      .AddItemEntrada(kEmpresaDownloadXMLeSocialConfig, "Código Empresa", "CODIGOEMPRESA")
      .SetRequired(true)
      .SetValorPadrao(PegarValorExternalVar("gCodigoEmpresa"));
  Params()
      .AddItemEntrada(kDataInicialDownloadXMLeSocialConfig, "Data Inicial", "DICDATA")
      .SetRequired(true)
      .SetHint("Informe o Período de Apuração Inicial");
  Params()
      .AddItemEntrada(kDataFinal, "Data Final", "DICDATA")
      .SetRequired(true)
      .SetHint("Informe o Período de Apuração Final");
  Params().AddItemEntrada(kAreaTrabalho, "", "DICSIMNAO").SetVisible(false).SetValorPadrao("0");
}

void TnRuvDPDownloadXMLeSocialConfig::SetWizardControl(IWizardControl* controle) {
  wizard_ = controle;
  if (!wizard_) return;
  wizard_->RegistrarProximo(*this, [] {});
  if (wizard_->TemValor(kAreaTrabalho)) areaTrabalhoImportacao_ = wizard_->GetValor(kAreaTrabalho);
}

void TnRuvDPDownloadXMLeSocialConfig::ValidarDados() {
  const TnData inicial = DataDoPainel(GetControlValues(kDataInicialDownloadXMLeSocialConfig));
  const TnData final = DataDoPainel(GetControlValues(kDataFinal));
  if (final < inicial) throw std::runtime_error("Período inválido");
  if (inicial < *TnData::LerBR(kInicioESocial))
    throw std::runtime_error(std::string("A data inicial deve ser maior que ") + kInicioESocial);
  if (final >= TnData::Hoje())
    throw std::runtime_error("A data final deve ser menor que (" + TnData::Hoje().ParaTextoBR() + ").");
}

void TnRuvDPDownloadXMLeSocialConfig::Executar() {
  LimparMsgTreeLista();
  TnDMPowerParam::Executar();
  ValidarDados();
  const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
  const int empresa = InteiroDeTextoOuZero(GetControlValues(kEmpresaDownloadXMLeSocialConfig));
  const TListaPeriodos lista(
      TPeriodo(DataDoPainel(GetControlValues(kDataInicialDownloadXMLeSocialConfig)), DataDoPainel(GetControlValues(kDataFinal))),
      kDuracaoPeriodo);
  for (const TPeriodo& periodo : lista.Periodos()) AgendarPeriodo(empresa, periodo, *repositorio);
  MsgTree(TnTipoMensagem::Titulo, "Geração concluída com sucesso");
}

// One period: scheduled unless the company has it already; the company's
// missing eSocial configuration is told for every period.
void TnRuvDPDownloadXMLeSocialConfig::AgendarPeriodo(int empresa, const TPeriodo& periodo,
                                                     TnRuvRepositorioDownloadEsocial& repositorio) {
  const TnValor codigoEmpresa(static_cast<std::int16_t>(empresa));
  const std::string inicio = periodo.Inicio().ParaTextoBR();
  const std::string fim = periodo.Fim().ParaTextoBR();
  if (PegarTemRegistro("DOWNLOADXMLESOCIAL", "CODIGO",
                       "CODIGOEMPRESA = :EMPRESA AND DATAINICIAL = :INICIO AND DATAFINAL = :FIM",
                       TnParametros{{"EMPRESA", codigoEmpresa},
                                    {"INICIO", TnValor(periodo.Inicio())},
                                    {"FIM", TnValor(periodo.Fim())}})) {
    MsgTree(TnTipoMensagem::Aviso, Formatar("Período %s - %s já cadastrado anteriormente ", inicio, fim));
  } else {
    const auto codigo = PegarProximoCodigoSomente("DOWNLOADXMLESOCIAL", "CODIGO", "CODIGOEMPRESA = :EMPRESA",
                                                  TnParametros{{"EMPRESA", codigoEmpresa}});
    repositorio.IncluirPeriodo(static_cast<std::int32_t>(codigo), empresa, periodo.Inicio(), periodo.Fim(),
                               TnStatusDownloadXMLeSocial::sAgendado);
    MsgTree(TnTipoMensagem::Titulo, Formatar("Período %s - %s inserido com sucesso ", inicio, fim));
  }
  if (!PegarTemRegistro("ESOCIALCFG", "CODIGOEMPRESA", "CODIGOEMPRESA = :EMPRESA",
                        TnParametros{{"EMPRESA", codigoEmpresa}}))
    MsgTree(TnTipoMensagem::Aviso,
            "A Empresa " + std::to_string(empresa) + " Não Possui Configuração na Tabela ESOCIALCFG. Revise.");
}

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialConfig_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDownloadXMLeSocialConfig>(
                                           corvane::kFatosDownloadXMLeSocialConfig));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDownloadXMLeSocialConfig_U
