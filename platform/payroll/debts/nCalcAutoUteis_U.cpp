#include "nCalcAutoUteis_U.h"

#include <fstream>

#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::array<std::string_view, kQuantidadePassosCalcAuto> kChavesPassos = {
    "CALCULO", "GPS", "GUIASFED", "SINDICAL", "SEFIP", "GERCONTABEIS", "HOLERITE", "EXPORTSAL"};
// The settings table of each step, in the steps' order.
constexpr std::array<std::string_view, kQuantidadePassosCalcAuto> kTabelasPassos = {
    "CFGCALCAUTOCALCULO", "CFGCALCAUTOGPS",          "CFGCALCAUTOGUIASFEDERAIS", "CFGCALCAUTOSINDICAL",
    "CFGCALCAUTOSEFIP",   "CFGCALCAUTOGERCONTABEIS", "CFGCALCAUTOHOLERITE",      "CFGCALCAUTOEXPORTSAL"};

constexpr const char* kSQLConfigCalcAuto =
    "SELECT PERFILCALCULO, PASSOSEXECUCAO FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = :C";

}  // namespace

std::string_view ChavePassoCalcAuto(TnPassoCalcAuto passo) {
  return kChavesPassos.at(static_cast<std::size_t>(static_cast<int>(passo) - 1));
}

std::string TodosPassosCalcAuto() {
  std::string lista;
  for (std::string_view chave : kChavesPassos) {
    if (!lista.empty()) lista += ';';
    lista += chave;
  }
  return lista;
}

std::optional<std::string> PassosDoPerfil(int perfil) {
  switch (perfil) {
    case 1: return TnRuvCalcAutoUteis::GetEtapasDefault();
    case 2: return TodosPassosCalcAuto();
    case 3:
    case 5: return std::string("CALCULO;GERCONTABEIS;HOLERITE");
    case 4: return std::string("CALCULO;GPS;SEFIP;GERCONTABEIS;HOLERITE");
    default: return std::nullopt;
  }
}

bool PassoPermitidoNoPerfil(int perfil, TnPassoCalcAuto passo) {
  switch (passo) {
    case TnPassoCalcAuto::GPS:
    case TnPassoCalcAuto::SEFIP: return perfil != 1 && perfil != 3 && perfil != 5;
    case TnPassoCalcAuto::GuiasFederais:
    case TnPassoCalcAuto::Sindical: return perfil < 1 || perfil > 5 || perfil == 2;
    case TnPassoCalcAuto::ExportSal: return perfil != 5;
    default: return true;
  }
}

bool ListaPassosContem(std::string_view lista, std::string_view chave) {
  for (const std::string& item : SepararLista(lista))
    if (IguaisSemCaixa(ApararEspacos(item), chave)) return true;
  return false;
}

// ---------------------------------------------------------------- the runs' folder

std::string ErroPastaArquivosCalcAuto(std::string_view pasta) {
  const std::string texto(ApararEspacos(pasta));
  if (texto.empty()) return {};
  if (texto.front() == '/' || texto.front() == '\\' || texto.find(':') != std::string::npos)
    return "Informe uma pasta relativa à pasta de arquivos da instalação";
  for (char c : texto)
    if (static_cast<unsigned char>(c) < 0x20) return "A pasta contém caracteres inválidos";
  std::string parte;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i == texto.size() || texto[i] == '/' || texto[i] == '\\') {
      if (parte == "..") return "A pasta não pode sair da pasta de arquivos da instalação";
      parte.clear();
    } else {
      parte += texto[i];
    }
  }
  return {};
}

std::filesystem::path BasePastaArquivosCalcAuto() {
  if (const char* base = std::getenv("TAVIREL_PASTA_CALCAUTO"); base && *base) return base;
  return std::filesystem::current_path() / "calcauto";
}

std::filesystem::path PastaArquivosCalcAuto(std::string_view pasta) {
  const std::string erro = ErroPastaArquivosCalcAuto(pasta);
  if (!erro.empty()) throw std::invalid_argument(erro);
  return (BasePastaArquivosCalcAuto() / std::filesystem::path(std::string(ApararEspacos(pasta)))).lexically_normal();
}

// ---------------------------------------------------------------- the loaded configuration

bool TnRuvCalcAutoUteis::CarregarConfig(int codigo) {
  Descarregar();
  auto cursor = ExecutarSQL(kSQLConfigCalcAuto, {{"C", TnValor(static_cast<std::int64_t>(codigo))}});
  if (cursor->IsEmpty()) return false;
  codigo_ = codigo;
  const TnField& perfil = cursor->FieldByName("PERFILCALCULO");
  perfil_ = perfil.EhNulo() ? 0 : static_cast<int>(perfil.ComoInt64());
  const TnField& passos = cursor->FieldByName("PASSOSEXECUCAO");
  passos_ = passos.EhNulo() ? std::string() : passos.ComoString();
  return true;
}

void TnRuvCalcAutoUteis::Descarregar() {
  codigo_ = 0;
  perfil_ = 0;
  passos_.clear();
}

bool TnRuvCalcAutoUteis::AtendeEtapa(TnPassoCalcAuto passo) const {
  return Carregada() && ListaPassosContem(passos_, ChavePassoCalcAuto(passo));
}

std::vector<std::string> TnRuvCalcAutoUteis::TiposEnvioVanta(std::string_view remetenteLog) const {
  if (!portal_) return {};
  try {
    return portal_->PegarTipos();
  } catch (const std::exception& erro) {
    if (!remetenteLog.empty()) fw::LogarExcecao(remetenteLog, erro);
    return {};
  }
}

std::string TnRuvCalcAutoUteis::GetEtapasDefault() { return "CALCULO;GERCONTABEIS;HOLERITE;EXPORTSAL"; }

std::vector<std::string> TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(int codigo) {
  std::vector<std::string> faltando;
  auto cursor = ExecutarSQL(kSQLConfigCalcAuto, {{"C", TnValor(static_cast<std::int64_t>(codigo))}});
  if (cursor->IsEmpty()) return faltando;
  const TnField& passos = cursor->FieldByName("PASSOSEXECUCAO");
  const std::string lista = passos.EhNulo() ? std::string() : passos.ComoString();
  for (std::size_t i = 0; i < kChavesPassos.size(); ++i) {
    if (!ListaPassosContem(lista, kChavesPassos[i])) continue;
    // The table names are this unit's own: only the code is a value.
    if (!PegarTemRegistro(kTabelasPassos[i], "CODIGOCONFIG", "CODIGOCONFIG = :C",
                          {{"C", TnValor(static_cast<std::int64_t>(codigo))}}))
      faltando.emplace_back(kChavesPassos[i]);
  }
  return faltando;
}

namespace {
// A column name as the report settings name them: letters, digits and "_".
bool NomeColunaCalcAuto(std::string_view coluna) {
  if (coluna.empty()) return false;
  for (char c : coluna)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}
}  // namespace

std::string TnRuvCalcAutoUteis::GetRRSelecionado(std::string_view tabela, std::string_view coluna, int codigo) {
  bool daEtapa = false;
  for (std::string_view t : kTabelasPassos) daEtapa = daEtapa || IguaisSemCaixa(t, tabela);
  if (!daEtapa || !NomeColunaCalcAuto(coluna))
    throw std::invalid_argument("Relatórios de etapa desconhecidos: " + std::string(tabela) + "." + std::string(coluna));
  // Both names were checked above: only the code is a value.
  const TnValor valor = PegarValorCampo(tabela, coluna, "CODIGOCONFIG = :C",
                                        {{"C", TnValor(static_cast<std::int64_t>(codigo))}});
  return valor.EhNulo() ? std::string() : std::string(ApararEspacos(valor.ComoString()));
}

bool TnRuvCalcAutoUteis::AtribuirTiposVantaAoCampo(TnFieldDefinicao& definicao, std::string_view remetenteLog) const {
  std::vector<TnNomeValor> itens;
  for (const std::string& tipo : TiposEnvioVanta(remetenteLog)) {
    const std::size_t igual = tipo.find('=');
    itens.push_back(igual == std::string::npos ? TnNomeValor{tipo, tipo}
                                               : TnNomeValor{tipo.substr(0, igual), tipo.substr(igual + 1)});
  }
  const bool carregou = !itens.empty();
  definicao.SetNomesValores(TnNomesValores(std::move(itens)));
  return carregou;
}

bool TnRuvCalcAutoUteis::PreparCamposVanta(TnDMClientDataSet& modulo, std::string_view campoCodigo,
                                           std::string_view campoTipoEnvio, std::string_view campoEnvioAuto) const {
  if (!Carregada()) return false;
  TnClientDataSet& ds = modulo.nClientDataSet();
  const TnValor codigo(static_cast<std::int64_t>(codigo_));
  if (ds.EmEdicao() && !(ds.FieldByName(campoCodigo).Valor() == codigo)) modulo.Cancelar();
  if (!ds.EmEdicao() && !ds.Locate(campoCodigo, {codigo})) {
    ds.Append();
    ds.FieldByName(campoCodigo).DefinirValor(codigo);
    // A new row never publishes before a send type is chosen.
    ds.FieldByName(campoTipoEnvio).Clear();
    ds.FieldByName(campoEnvioAuto).DefinirValor(std::string("0"));
    modulo.Gravar();
    ds.Locate(campoCodigo, {codigo});
  }
  if (!ds.EmEdicao()) ds.Edit();
  return true;
}

TnRuvCalcAutoUteis& ControleCalcAutoUteis(TnContextoHost& contexto) { return contexto.Servico<TnRuvCalcAutoUteis>(); }

TnRuvCalcAutoUteis& ControleCalcAutoUteis() { return ControleCalcAutoUteis(TnContextoHost::Atual()); }

bool TnRuvCalcAutoUteis::ValidarArquivo(const std::filesystem::path& arquivo, std::string_view /*relatorio*/) {
  std::error_code erro;
  if (!std::filesystem::is_regular_file(arquivo, erro) || std::filesystem::file_size(arquivo, erro) <= 5 || erro)
    return false;
  std::ifstream entrada(arquivo, std::ios::binary);
  char inicio[5] = {};
  entrada.read(inicio, sizeof inicio);
  return entrada && std::string_view(inicio, sizeof inicio) == "%PDF-";
}

}  // namespace payroll
