#include "nRuvDMFuncPerCalculoCloud_U.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nRuvRRHolerite_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncPerCalculoCloud{
    .categoria = menu::kUtilitarios,
    .caption = kCaptionFuncPerCalculo,
    .ordem = 10,
    .tabela = "FUNCPERCALCULO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATACARGO, T.DATAESCALA, T.DATALOCAL, "
           "T.DATASALARIO, T.DATAFUNCSINDICATO, T.DATAPGTOFOLHA, T.EMITEENVEL, T.SEQCALCULO, T.CODIGOEMPRESAIMP, "
           "T.CODIGOPERCALCIMP, T.CODIGOUSUARIO, T.DATAHORALCTO, T.ORIGEMDADO, T.INDMV, T.GERARESOCIAL, "
           "T.SEQFUNCSALARIO FROM FUNCPERCALCULO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR"};

// A member's integer: a number, or a text of one; 0 for null, absent or
// anything else.
int InteiroDoMembro(const nlohmann::json& a, const char* nome) {
  const auto it = a.find(nome);
  if (it == a.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    const std::string t(ApararEspacos(it->get<std::string>()));
    try {
      std::size_t usados = 0;
      const int v = std::stoi(t, &usados);
      return usados == t.size() ? v : 0;
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

}  // namespace

void TnRuvDMFuncPerCalculoCloud::DeclararDetalhes() {
  const auto declarar = [this](const char* classe, const char* nome, const char* titulo) {
    AddInfoDetalhe({.classe = classe,
                    .camposMestre = kChaveFuncPerCalculo,
                    .camposDetalhe = kChaveFuncPerCalculo,
                    .nome = nome,
                    .titulo = titulo});
  };
  declarar(kClasseCalculoEventoCloud, kNomeDetalheCalculoEvento, kTituloEventos);
  if (TemRateio()) declarar(kClasseCalculoRateioCloud, kNomeDetalheCalculoRateio, kTituloRateio);
  if (TemCalcProf() && nFindClass(kClasseCalculoProfCloud))
    declarar(kClasseCalculoProfCloud, kNomeDetalheCalculoProf, kTituloTipoAula);
}

// The grid's button opens the recalculation for the row's company and
// contract.
void TnRuvDMFuncPerCalculoCloud::CriarBotoes() {
  CriarActAbrirProcesso(*this, {.nome = kBotaoRecalculoImpostosCloud,
                                .caption = kCaptionRecalculoImp,
                                .classeProcesso = kClasseRecalculoImp,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                .parametrosDestino = "PCODIGOEMPRESA;Funcs"});
  // The worker's payslip of the period, printed from the row.
  CriarActAbrirProcesso(*this, {.nome = kBotaoImprimirHolerite,
                                .caption = report::kCaptionImprimirDocumento,
                                .classeProcesso = holerite::kRelatorio,
                                .camposOrigem = "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR",
                                .parametrosDestino = "pCodigoEmpresa;pCodigoPerCalculo;pContratos"});
}

std::string TnRuvDMFuncPerCalculoCloud::AtualizarDatas(std::string_view argumentosJSON) {
  nlohmann::json resultado = nlohmann::json::object();
  const nlohmann::json a = argumentosJSON.empty() ? nlohmann::json::object()
                                                  : nlohmann::json::parse(argumentosJSON.begin(), argumentosJSON.end());
  if (!a.is_object()) throw std::invalid_argument("Os valores do registro devem ser um objeto JSON.");
  TnClientDataSet& ds = nClientDataSet();
  // The row's company and period are the selection's: the request may name
  // no other company.
  const std::string selecionada(ApararEspacos(ValorSelecao("CodigoEmpresa")));
  if (a.contains("CODIGOEMPRESA") && !a.at("CODIGOEMPRESA").is_null() &&
      std::to_string(InteiroDoMembro(a, "CODIGOEMPRESA")) != selecionada)
    throw std::runtime_error(kMsgEmpresaNaoSelecionada);
  // A row being typed answers for itself; otherwise a row of the selection
  // is opened for the call and dropped afterwards.
  const bool linhaDaChamada = !ds.EmEdicao();
  if (linhaDaChamada) ds.Append();
  struct TnDesfazer {
    TnClientDataSet& ds;
    bool ativo;
    ~TnDesfazer() {
      if (ativo && ds.EmEdicao()) ds.Cancel();
    }
  } desfazer{ds, linhaDaChamada};
  semDefaultsDaChave_ = true;
  try {
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(InteiroDoMembro(a, "CODIGOFUNCCONTR"));
  } catch (...) {
    semDefaultsDaChave_ = false;
    throw;
  }
  semDefaultsDaChave_ = false;
  resultado["CODIGOUSUARIO"] = TemContexto() ? Contexto().CodigoUsuario() : 0;
  resultado["DATAHORALCTO"] = ValorJSON(TnValor(TnDataHora::Agora()));
  resultado["ORIGEMDADO"] = Importacao() ? 3 : 2;
  // A date is there when the row has it or the request brings it.
  const auto vazio = [&](const char* campo) {
    const auto it = a.find(campo);
    return ds.FieldByName(campo).EhNulo() && (it == a.end() || it->is_null() ||
                                              (it->is_string() && ApararEspacos(it->get<std::string>()).empty()));
  };
  bool chaveVazia = false;
  for (const char* chave : {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR"})
    chaveVazia = chaveVazia || ds.FieldByName(chave).EhNulo();
  bool falta = false;
  for (const char* data : {"DATAPGTOFOLHA", "DATACARGO", "DATAESCALA", "DATALOCAL", "DATASALARIO"})
    falta = falta || vazio(data);
  if (chaveVazia || !falta) return resultado.dump();
  // A contract outside the selected company has no defaults to give.
  if (!PegarTemRegistro(Contexto().Conexao(), "FUNCCONTRATO", "CODIGOFUNCCONTR",
                        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                        {{"E", ds.FieldByName("CODIGOEMPRESA").Valor()}, {"C", ds.FieldByName("CODIGOFUNCCONTR").Valor()}}))
    return resultado.dump();
  const TnDatasFicha datas = CalcularDatas(ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                           ds.FieldByName("CODIGOPERCALCULO").ComoInteger(),
                                           ds.FieldByName("CODIGOFUNCCONTR").ComoInteger());
  const auto propor = [&](const char* campo, TnData data) {
    if (vazio(campo) && !data.EhZero()) resultado[campo] = ValorJSON(TnValor(data));
  };
  propor("DATAPGTOFOLHA", datas.dataPgtoFolha);
  propor("DATACARGO", datas.dataCargo);
  propor("DATAESCALA", datas.dataEscala);
  propor("DATALOCAL", datas.dataLocal);
  propor("DATASALARIO", datas.dataSalario);
  return resultado.dump();
}

namespace {

void AoIniciar() {
  RegistrarMetodoCloud("TnRuvDMFuncPerCalculoCloud", kMetodoAtualizarDatas, fw::TnEfeitoMetodo::Le, [](TnDM& dm, std::string_view a) {
    return dynamic_cast<TnRuvDMFuncPerCalculoCloud&>(dm).AtualizarDatas(a);
  });
}

void AoFinalizar() { DesregistrarMetodoCloud("TnRuvDMFuncPerCalculoCloud", kMetodoAtualizarDatas); }

}  // namespace

}  // namespace corvane

namespace nRuvDMFuncPerCalculoCloud_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFuncPerCalculoCloud>(corvane::kFatosFuncPerCalculoCloud));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPerCalculoCloud_U
