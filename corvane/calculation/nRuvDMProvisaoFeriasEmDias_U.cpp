#include "nRuvDMProvisaoFeriasEmDias_U.h"

#include <array>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMProvisao13_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nProvisaoFeriasDias_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosProvisaoFeriasEmDias{
    .categoria = menu::kAreaProvisoes,
    .caption = kCaptionProvisaoFeriasEmDias,
    .ordem = 2,
    .tabela = "PROVISAOFERIASEMDIAS",
    .sql = "SELECT T.* FROM PROVISAOFERIASEMDIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOFUNCCONTR, "
           "T.DATAINICIAL, T.COMPET",
    .areaTrabalho = kClasseAreaTrabalhoProvisao};
constexpr TnFatosClasse kFatosConsultaProvisaoFeriasEmDias = ConsultaDe(
    kFatosProvisaoFeriasEmDias,
    {.categoria = menu::kAreaProvisoes,
     .caption = "Consulta Férias em Dias",
     .ordem = 3,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET, T.STATUS FROM "
            "PROVISAOFERIASEMDIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET",
     .criarMenu = false});

constexpr TnFatosClasse kFatosProvisaoFeriasEmDiasRateio{
    .categoria = menu::kAreaProvisoes,
    .caption = kCaptionProvisaoFeriasEmDiasRateio,
    .ordem = 4,
    .direitoDe = kClasseProvisaoFeriasEmDias,
    .tabela = "PROVISAOFERIASEMDIASRATEIO",
    .sql = "SELECT T.* FROM PROVISAOFERIASEMDIASRATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOFUNCCONTR, "
           "T.DATAINICIAL, T.COMPET, T.SEQ",
    .criarMenu = false,
    .areaTrabalho = kClasseAreaTrabalhoProvisao};
constexpr TnFatosClasse kFatosConsultaProvisaoFeriasEmDiasRateio =
    ConsultaDe(kFatosProvisaoFeriasEmDiasRateio, {.categoria = menu::kAreaProvisoes,
                                                  .caption = "Consulta Férias em Dias Rateio",
                                                  .ordem = 5,
                                                  .direito = TnDireitoClasse::NaoControlado,
                                                  .criarMenu = false});

// The balance table: its columns (the five amounts) and its rows (the seven
// stages), each cell the column named stage + amount.
constexpr std::array<const char*, payroll::kQtdValoresProvisao> kColunasSaldo = {"Remuneração", "1/3 Férias",
                                                                               "INSS Empresa", "FGTS", "PIS"};
constexpr std::array<const char*, 7> kLinhasSaldo = {"Saldo Anterior",      "Provisão Mês",         "Pago",
                                                     "Ajuste",              "Diferença Pagamento", "Transferência Filial",
                                                     "Saldo Final"};

bool SwitchLigadoProvisaoFeriasEmDias(std::string_view nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; }

bool ComecaCom(std::string_view texto, std::string_view prefixo) { return texto.substr(0, prefixo.size()) == prefixo; }

// The lawsuit page holds the bases deducted by a lawsuit; the taxable-base
// page the rates and the other bases; the first page the days and the
// remuneration.
const char* PaginaDoCampo(std::string_view campo) {
  if (campo.size() > 7 && campo.substr(campo.size() - 7) == "DEDPROC") return kPaginaProcessoJudicial;
  if (ComecaCom(campo, "PERCENTUAL") || ComecaCom(campo, "BASE")) return kPaginaBaseTributavel;
  if (ComecaCom(campo, "AVOS") || ComecaCom(campo, "DIAS") || ComecaCom(campo, "PROVISAOREMUNERACAO") ||
      campo == "SALARIOBASE" || campo == "ADICIONAL" || ComecaCom(campo, "MEDIA"))
    return kPaginaDiasRemuneracao;
  return nullptr;
}

}  // namespace

bool TemConfiguracaoRateio() { return SwitchLigadoProvisaoFeriasEmDias("gUtilRateio") || SwitchLigadoProvisaoFeriasEmDias("gRateioGerencial"); }

// ---------------------------------------------------------------- TnRuvDMProvisaoFeriasEmDias

// Listed under the provisions work area, which owns it.
void TnRuvDMProvisaoFeriasEmDias::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // "Executar Processo": the calculation asks its own parameters.
  CriarActAbrirProcesso(*this, {kNomeCalcularFeriasEmDias, kHintAbrirProcesso, kClasseCalculoProvisaoFeriasEmDias,
                                "", ""})
      .SetCaption(kHintAbrirProcesso);
  if ((EhCloud() || TemConfiguracaoRateio()) && nFindClass(kClasseProvisaoFeriasEmDiasRateio))
    AddInfoDetalhe({kClasseProvisaoFeriasEmDiasRateio, kCamposProvisaoFeriasEmDiasDoRateio,
                    kCamposProvisaoFeriasEmDiasDoRateio, "", kCaptionProvisaoFeriasEmDiasRateio});
}

void TnRuvDMProvisaoFeriasEmDias::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (!campo) AtualizarLabelsFuncionario();
}

// The labels are the framework's from the dictionary until here: the
// balance table reads with one row caption.
void TnRuvDMProvisaoFeriasEmDias::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  RotularSaldos();
  DistribuirPaginas();
  AtualizarLabelsFuncionario();
}

void TnRuvDMProvisaoFeriasEmDias::RotularSaldos() {
  for (std::size_t l = 0; l < payroll::kColunasEstagioProvisao.size(); ++l)
    for (std::size_t c = 0; c < payroll::kColunasValorProvisao.size(); ++c) {
      const std::string campo = std::string(payroll::kColunasEstagioProvisao[l]) + payroll::kColunasValorProvisao[c];
      const std::string rotulo = c == payroll::kProvRemuneracao ? kLinhasSaldo[l] : " ";
      GetDefinicao(campo).SetDisplayLabel(rotulo);
      nClientDataSet().FieldByName(campo).DisplayLabel = rotulo;
      GetDefinicao(campo).SetPosicaoGrade(
          {kGradeProvisao, kLinhasSaldo[l], kColunasSaldo[c], static_cast<int>(l), static_cast<int>(c)});
    }
}

void TnRuvDMProvisaoFeriasEmDias::DistribuirPaginas() {
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (const char* pagina = PaginaDoCampo(ds.Fields(i).Nome())) GetDefinicao(ds.Fields(i).Nome()).SetNomePage(pagina);
}

void TnRuvDMProvisaoFeriasEmDias::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  AtualizarLabelsFuncionario();
}

// "[Adm: dd/mm/aaaa] " in green and the worker's situation beside the contract.
void TnRuvDMProvisaoFeriasEmDias::AtualizarLabelsFuncionario() {
  const TnClientDataSet& ds = nClientDataSet();
  std::string admissao, situacao;
  TnCorStatus cor = TnCorStatus::Preto;
  if (ds.Active() && !ds.IsEmpty() && !ds.FieldByName("CODIGOFUNCCONTR").EhNulo() &&
      !ds.FieldByName("CODIGOEMPRESA").EhNulo()) {
    const TnInformacaoLabelFunc info =
        PegarInformacaoLabelFunc(static_cast<int>(ds.FieldByName("CODIGOEMPRESA").ComoInteger()),
                                 static_cast<int>(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger()));
    if (!info.dataAdm.EhZero()) {
      admissao = "[Adm: " + info.dataAdm.ParaTextoBR() + "] ";
      situacao = info.situacao;
      cor = info.cor == kCorSituacaoDemitido ? TnCorStatus::Vermelho : TnCorStatus::Preto;
    }
  }
  DefinirTextoStatus(*this, kLabelDataAdm, "CODIGOFUNCCONTR", admissao, TnCorStatus::Verde);
  DefinirTextoStatus(*this, kLabelSitFunc, "CODIGOFUNCCONTR", situacao, cor);
}

// ---------------------------------------------------------------- the apportionment

void TnRuvDCProvisaoFeriasEmDiasRateio::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  // The twin's captions spell the payment difference out.
  const std::array<std::pair<const char*, const char*>, 5> rotulos = {
      {{"DIFERENCAPAGAMENTOREMUNERACAO", "Diferença de Pagamento"},
       {"DIFERENCAPAGAMENTOTERCOFERIAS", "Diferença de Pagamento 1/3"},
       {"DIFERENCAPAGAMENTOINSS", "Diferença de Pagamento INSS"},
       {"DIFERENCAPAGAMENTOFGTS", "Diferença de Pagamento FGTS"},
       {"DIFERENCAPAGAMENTOPIS", "Diferença de Pagamento PIS"}}};
  for (const auto& [campo, rotulo] : rotulos)
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayLabel = rotulo;
}

}  // namespace corvane

namespace nRuvDMProvisaoFeriasEmDias_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMProvisaoFeriasEmDias>(corvane::kFatosProvisaoFeriasEmDias),
    fw::Classe<corvane::TnRuvDCProvisaoFeriasEmDias>(corvane::kFatosConsultaProvisaoFeriasEmDias),
    fw::Classe<corvane::TnRuvDMProvisaoFeriasEmDiasRateio>(corvane::kFatosProvisaoFeriasEmDiasRateio),
    fw::Classe<corvane::TnRuvDCProvisaoFeriasEmDiasRateio>(corvane::kFatosConsultaProvisaoFeriasEmDiasRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProvisaoFeriasEmDias_U
