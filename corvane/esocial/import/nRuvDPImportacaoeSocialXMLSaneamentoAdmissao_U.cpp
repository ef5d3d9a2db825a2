#include "nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U.h"

#include <memory>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nCursorMap_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosSaneamentoAdmissao{.categoria = menu::kCalculoFolha,
                                                 .caption = "Importação XML eSocial"};

constexpr const char* kFalhaCampo = "Ocorreu erro ao gravar os dados referente ao campo ";

struct TnDefCartaoImportacaoeSocialXMLSaneamentoAdmissao {
  const char* nome;
  const char* texto;
  const char* estilo;
};
constexpr TnDefCartaoImportacaoeSocialXMLSaneamentoAdmissao kCartoesSaneamentoAdmissao[] = {
    {"Não Processadas", "Registros Não Processados", "indigo"},
    {"Manutenção", "Verificar Inconsistência nos Registros", "red"},
    {"Sucesso", "Registros Salvos com Sucesso", "green"},
};

}  // namespace

std::string SqlSaneamentoAdmissao() {
  return "SELECT CAST(0 AS SMALLINT) AS SELECIONADO, FP.CPFFUNC, FP.NOMEFUNC, FC.MATRICULAESOCIAL, FC.DATAADM, "
         "CASE WHEN EXISTS (SELECT 1 FROM AFASTAMENTO AFA WHERE AFA.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND AFA.CODIGOSIT = 7 AND AFA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) THEN 1 ELSE 0 END AS ATIVO "
         "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON (FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA) "
         "WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa";
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::DataModuleCreate() {
  for (const TnDefCartaoImportacaoeSocialXMLSaneamentoAdmissao& c : kCartoesSaneamentoAdmissao)
    cartoes_.AdicionarCartao({.nome = c.nome, .texto = c.texto, .titulo = c.nome, .estilo = c.estilo, .acao = {}});
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGradeSaneamento, "Importação eSocial XML Saneamento Admissão Com Vínculo");
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) -> TnField& {
    TnField& f = ds.AdicionarCampo(nome, tipo);
    f.DisplayLabel = legenda;
    return f;
  };
  campo("Selecionado", {TnTipoCampo::Integer}, " ");
  campo("CpfFunc", {TnTipoCampo::String, 14}, "CPF");
  campo("MatriculaeSocial", {TnTipoCampo::String, 10}, "Matrícula");
  campo("NomeFunc", {TnTipoCampo::String, 100}, "Nome");
  campo("DataAdm", {TnTipoCampo::TimeStamp}, "Data de Admissão");
  TnField& ativo = campo("Ativo", {TnTipoCampo::String, 5}, "Ativo");
  auto def = std::make_shared<TnFieldDefinicao>("Ativo");
  AplicarEntrada(*def, TnDicionario::Instancia()->Entrada("DICSIMNAO"));
  ativo.Definicao = def;
  campo("Status", {TnTipoCampo::String, 10}, "Status");
  campo("DadosXml", {TnTipoCampo::String, 20}, "Dados XML");
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeSaneamento, {"Selecionado"});
  ConfigurarSelecionador(kGradeSaneamento, "Selecionado");
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  AddFerramenta({.nome = kFerramentaImportarAlteracoes, .caption = "Importar Alterações", .atalho = "Ctrl+Alt+S",
                 .dica = "Importar registros selecionados"},
                [this] { ImportarAlteracoes(); });
  // The row actions would open the manual validation of the row's
  // transaction; the rows carry no transaction yet, so they do nothing.
  AddFerramenta({.nome = kAcaoAjustarRegistro, .caption = "Ajustar Registro", .oculta = true}, [] {});
  AddFerramenta({.nome = kAcaoVisualizarRegistro, .caption = "Visualizar Registro", .oculta = true}, [] {});
}

std::vector<std::string> TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::AcoesDaLinha(std::string_view grade,
                                                                                   int linha) {
  if (!IguaisSemCaixa(grade, kGradeSaneamento) || linha < 0 || linha >= Dados().RecordCount()) return {};
  return {kAcaoAjustarRegistro, kAcaoVisualizarRegistro};
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::ImportarAlteracoes() { LimparMsgTreeLista(); }

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::Executar() {
  TnDMPowerParamcxGrid::Executar();
  const int empresa = InteiroDeTextoOuZero(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  std::unique_ptr<TnClientDataSet> origem =
      Contexto().Conexao().Abrir(SqlSaneamentoAdmissao(), {{"pCodigoEmpresa", TnValor(empresa)}});
  CarregarGrade(*origem);
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::CopiarLinha(TnMapDados& mapa) {
  TnClientDataSet& ds = Dados();
  ds.Append();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TnField& destino = ds.Fields(i);
    if (destino.LookupDataSet) continue;
    const std::string nome = EmMaiusculas(destino.Nome());
    try {
      for (const auto& c : TnMapDados::Campos()) {
        if (nome != EmMaiusculas(c.nome)) continue;
        TnField* origem = mapa.*(c.membro);
        destino.DefinirValor(origem ? origem->Valor() : TnValor());
      }
    } catch (const std::exception&) {
      ds.Cancel();
      throw std::runtime_error(kFalhaCampo + nome);
    }
  }
  ds.Post();
}

void TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao::CarregarGrade(TnClientDataSet& origem) {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(origem.RecordCount());
  progresso.MostrarTexto("Aguarde, Carregando Dados...");
  TnClientDataSet& ds = Dados();
  ds.DisableControls();
  try {
    ds.EsvaziarLinhas();
    TnMapDados& mapa = MapaDoDataSet<TnMapDados>(origem);
    for (origem.First(); !origem.Eof(); origem.Next()) {
      CopiarLinha(mapa);
      progresso.IncProgressoTotal();
    }
  } catch (...) {
    ds.EnableControls();
    progresso.Fechar();
    throw;
  }
  ds.EnableControls();
  progresso.Fechar();
  ds.First();
}

}  // namespace corvane

namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao>(
                                           corvane::kFatosSaneamentoAdmissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U
