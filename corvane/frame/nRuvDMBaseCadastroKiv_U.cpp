#include "nRuvDMBaseCadastroKiv_U.h"

#include <cstdint>
#include <stdexcept>

#include "nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kSufixoDestino = "_Ins";
constexpr const char* kSQLContratoPorCPF =
    "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND FC.DATADEM IS NULL AND FP.CPFFUNC = :pCpfFunc "
    "ORDER BY FC.CODIGOFUNCCONTR DESC";

// Alone it stages the worker's key fields and hands nothing on.
constexpr TnFatosClasse kFatosBaseCadastroKiv{
    .categoria = menu::kFuncionariosCadastroKiv,
    .caption = "Cadastro Base Kiv",
    .ordem = 7,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON "
           "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE 1 = 0 ORDER BY C.CODIGOEMPRESA, C.CODIGOFUNCCONTR",
    .verificaSelecao = "CodigoEmpresa"};

int InteiroOuZero(const TnField* campo) { return !campo || campo->EhNulo() ? 0 : campo->ComoInteger(); }
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMBaseCadastroKiv::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  CancelUpdates();
}

void TnRuvDMBaseCadastroKiv::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  if (!TemDefinicao("CPFFUNC")) return;
  TnFieldDefinicao& cpf = GetDefinicao("CPFFUNC");
  if (cpf.DisplayLabel().empty() || IguaisSemCaixa(cpf.DisplayLabel(), "CPFFUNC")) cpf.SetDisplayLabel("CPF");
}

void TnRuvDMBaseCadastroKiv::ConfigurarCamposTrabalhador() {
  if (TemDefinicao("CODIGOFUNCCONTR")) GetDefinicao("CODIGOFUNCCONTR").SetRequired(false);
  if (!TemDefinicao("CPFFUNC")) return;
  GetDefinicao("CPFFUNC").SetDisplayLabel("CPF");
  GetDefinicao("CPFFUNC").SetEditMask("999.999.999-99");
}

// ---------------------------------------------------------------- the row's contract

int TnRuvDMBaseCadastroKiv::PegarContratoPorCPF() {
  const TnClientDataSet& ds = nClientDataSet();
  if (const TnField* contrato = ds.FindField("CODIGOFUNCCONTR"); contrato && !contrato->EhNulo())
    return contrato->ComoInteger();
  const TnField* cpf = ds.FindField("CPFFUNC");
  const std::string texto = cpf && !cpf->EhNulo() ? std::string(ApararEspacos(cpf->ComoString())) : std::string();
  if (texto.empty()) return 0;
  auto linhas = Contexto().Conexao().Abrir(
      kSQLContratoPorCPF, {{"pCodigoEmpresa", InteiroOuZero(ds.FindField("CODIGOEMPRESA"))}, {"pCpfFunc", texto}});
  return linhas->IsEmpty() ? 0 : linhas->Fields(0).ComoInteger();
}

bool TnRuvDMBaseCadastroKiv::PrepararRepasse() {
  FixarContrato();
  return true;
}

void TnRuvDMBaseCadastroKiv::FixarContrato() {
  TnField& contrato = nClientDataSet().FieldByName("CODIGOFUNCCONTR");
  contrato.DefinirValor(TnValor(PegarContratoPorCPF()).Converter(contrato.Tipo()));
}

void TnRuvDMBaseCadastroKiv::DarCodigoVago(const std::string& tabela, const std::string& coluna) {
  TnClientDataSet& ds = nClientDataSet();
  TnField& codigo = ds.FieldByName(coluna);
  const std::int64_t inicio = codigo.EhNulo() ? 1 : codigo.ComoInt64() + 1;
  const std::int64_t vago = PegarCodigoVago(Contexto().Conexao(), tabela, coluna,
                                            "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", InteiroOuZero(ds.FindField("CODIGOEMPRESA"))},
                                             {"C", InteiroOuZero(ds.FindField("CODIGOFUNCCONTR"))}},
                                            inicio);
  codigo.DefinirValor(TnValor(vago).Converter(codigo.Tipo()));
}

// ---------------------------------------------------------------- posting

// The subclass's own checks (ValidarDado) come before the copy, so that a
// row they refuse never reaches the target.
void TnRuvDMBaseCadastroKiv::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  ValidarDado();
  if (PegarNomeClasseDestino().empty() || !PrepararRepasse()) return;
  RepassarParaDestino();
  if (Importacao()) ApplyUpdates();
}

void TnRuvDMBaseCadastroKiv::RepassarParaDestino() {
  if (!FDMOriginal) FDMOriginal = &dynamic_cast<TnDMClientDataSet&>(PrepararDM(PegarNomeClasseDestino(), kSufixoDestino));
  const TnClientDataSet& origem = nClientDataSet();
  TnClientDataSet& destino = FDMOriginal->nClientDataSet();
  const int contrato = PegarContratoPorCPF();
  destino.Append();
  try {
    for (int i = 0; i < destino.FieldCount(); ++i) {
      TnField& campo = destino.Fields(i);
      if (campo.Calculado()) continue;
      const TnField* daLinha = origem.FindField(campo.Nome());
      if (!daLinha) continue;
      if (EmMaiusculas(campo.Nome()).find("CODIGOFUNCCONTR") != std::string::npos)
        campo.DefinirValor(TnValor(contrato).Converter(campo.Tipo()));
      else
        campo.DefinirValor(daLinha->EhNulo() ? TnValor() : daLinha->Valor().Converter(campo.Tipo()));
    }
    destino.Post();
  } catch (...) {
    destino.Cancel();
    throw;
  }
  FCodigoEmpresaAtual = InteiroOuZero(origem.FindField("CODIGOEMPRESA"));
}

void TnRuvDMBaseCadastroKiv::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  aplicado = true;
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

// ---------------------------------------------------------------- applying

void TnRuvDMBaseCadastroKiv::Gravar() {
  TnDMClientDataSet::Gravar();
  ApplyUpdates();
}

void TnRuvDMBaseCadastroKiv::ApplyUpdates() {
  if (!FDMOriginal) return;
  TnDMConexao& conexao = Contexto().Conexao();
  std::string falha;
  conexao.StartTransaction(1);
  try {
    FDMOriginal->Gravar();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    falha = e.what();
  }
  const std::string classe = PegarNomeClasseDestino();
  LiberarDestino();
  AtualizarDM(classe, FCodigoEmpresaAtual);
  if (!falha.empty()) throw std::runtime_error(falha);
}

void TnRuvDMBaseCadastroKiv::CancelUpdates() {
  if (!FDMOriginal) return;
  FDMOriginal->Cancelar();
  LiberarDestino();
}

void TnRuvDMBaseCadastroKiv::LiberarDestino() {
  TnDMClientDataSet* destino = FDMOriginal;
  FDMOriginal = nullptr;
  if (destino) DestruirDM(destino);
}

}  // namespace corvane

namespace nRuvDMBaseCadastroKiv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMBaseCadastroKiv>(corvane::kFatosBaseCadastroKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBaseCadastroKiv_U
