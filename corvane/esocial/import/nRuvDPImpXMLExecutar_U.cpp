#include "nRuvDPImpXMLExecutar_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvOImpXMLExecutar_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPastasEnvio_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosImpXMLExecutar{
    .categoria = menu::kInterno, .caption = "Importar XML", .direito = TnDireitoClasse::NaoControlado};

constexpr const char* kEmpresaImpXMLExecutar = "pCodigoEmpresa";
constexpr const char* kOrigemImpXMLExecutar = "pOrigemImportacao";
constexpr const char* kDiretorio = "pDiretorio";
constexpr const char* kDataIni = "pDataIni";
constexpr const char* kDataFim = "pDataFim";
constexpr const char* kCPF = "pCPF";
constexpr const char* kSeOrigemLocal = "IGUAL(PORIGEMIMPORTACAO, 1)";
constexpr const char* kSeOrigemCentral = "IGUAL(PORIGEMIMPORTACAO, 0)";

// A panel text as a date; empty or invalid: the zero date.
TnData DataOuZero(const std::string& texto) { return TnData::Ler(texto).value_or(TnData()); }

int InteiroOuZero(const std::string& texto) {
  try {
    return std::stoi(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::filesystem::path PastaEnvioImportacaoXML() { return PastaTemporariaAtual() / "ImportacaoXML" / "Envio"; }

namespace {

// The event files and archives a person sends from the browser for the run.
const TnRegistroPastaEnvio kPastaEnvio({.nome = "importacaoxml",
                                        .action = "actTnRuvDPImpXMLExecutar",
                                        .pasta = PastaEnvioImportacaoXML,
                                        .extensoes = {".xml", ".zip"},
                                        .tamanhoMaximoArquivo = 16u * 1024 * 1024,
                                        .tamanhoMaximoPasta = 256u * 1024 * 1024,
                                        .maximoArquivos = 2000});

}  // namespace

void TnRuvDPImpXMLExecutar::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPImpXMLExecutar::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItemEntrada(kEmpresaImpXMLExecutar, "Empresa", "CODIGOEMPRESA").SetRequired(true).SetPosicao(0);
  Params()
      .AddItem(kOrigemImpXMLExecutar, "Origem de Importação", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Central de Download XML=0;Arquivos XML Local=1")
      .SetValorPadrao("0")
      .SetRequired(true);
  Params()
      .AddItemEntrada(kDiretorio, "Diretório", "DICDIRETORIOABRIR")
      .SetControle(TnControleParam::Diretorio)
      .SetExpressao(TnSlotExpressao::Enabled, kSeOrigemLocal)
      .SetExpressao(TnSlotExpressao::Required, kSeOrigemLocal)
      .SetExpressao(TnSlotExpressao::Clear, kSeOrigemCentral);
  Params().AddSeparador("Filtros");
  for (const auto& [alias, caption] : {std::pair{kDataIni, "Data Inicial Admissão"}, {kDataFim, "Data Final Admissão"}})
    Params()
        .AddItemEntrada(alias, caption, "DICDATA")
        .SetVisible(false)
        .SetExpressao(TnSlotExpressao::Enabled, kSeOrigemLocal)
        .SetExpressao(TnSlotExpressao::Clear, kSeOrigemCentral);
  Params()
      .AddItem(kCPF, "CPF", {TnTipoCampo::String, 14})
      .SetMascara(kMascaraCPF)
      .SetVisible(false)
      .SetExpressao(TnSlotExpressao::Enabled, kSeOrigemLocal)
      .SetExpressao(TnSlotExpressao::Clear, kSeOrigemCentral);
}

void TnRuvDPImpXMLExecutar::Executar() {
  LimparMsgTreeLista();
  TnDMPowerParam::Executar();
  TnAviso avisos;
  // On the web the files are the ones the person put into the session's folder.
  const std::string diretorio = EhWeb() || EhHttp() ? PastaEnvioImportacaoXML().string() : GetControlValues(kDiretorio);
  try {
    TnRuvOImpXMLExecutar::New()
        ->SetCodigoEmpresa(InteiroOuZero(GetControlValues(kEmpresaImpXMLExecutar)))
        ->SetOrigem(InteiroOuZero(GetControlValues(kOrigemImpXMLExecutar)))
        ->SetDiretorio(GetControlValues(kOrigemImpXMLExecutar) == "1" ? diretorio : std::string())
        ->SetDataIni(DataOuZero(GetControlValues(kDataIni)))
        ->SetDataFim(DataOuZero(GetControlValues(kDataFim)))
        ->SetCPF(GetControlValues(kCPF))
        ->SetAvisos(avisos)
        ->Executar();
  } catch (...) {
    avisos.PreencherArvore(Mensagens());
    throw;
  }
  avisos.PreencherArvore(Mensagens());
}

}  // namespace corvane

namespace nRuvDPImpXMLExecutar_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImpXMLExecutar>(corvane::kFatosImpXMLExecutar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImpXMLExecutar_U
