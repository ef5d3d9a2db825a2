#include "nRuvDPImportacaoCadastroKivAdmissao_U.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nCanaisDocumentosVanta_U.h"
#include "nIntegrarDocumentoKiv_U.h"
#include "nMenusWizardAdmissaoEnum_U.h"
#include "nValidarFieldImportacaoKiv_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosImportacaoCadastroKiv{.categoria = menu::kUtilitariosContratos,
                                                    .caption = kCaptionImportacaoCadastroKiv,
                                                    .ordem = 90,
                                                    .direito = TnDireitoClasse::NaoControlado,
                                                    .areaTrabalho = "TnRuvDPAreaTrabalhoContratos"};

constexpr const char* kCampoSelecionadoKiv = "Selecionado";
constexpr const char* kFormCadastroKiv = "TnRuvDMFuncionarioINS";

// The code fields the companion portal sends as "code - description".
constexpr const char* kCamposCodigoKiv[] = {
    "CODIGOUSUARIO", "CODIGOFUNCAO", "CODIGOCARGO", "CODIGOESCALA", "CODIGOSEGURO", "CODIGOSEGUROPROP",
    "CLASSIFORGAN", "CODIGOSIND", "CODIGOTIPOFATO", "CODIGOTIPOCONTR", "CODIGOTIPOLOGRAD", "SIGLAESTADO",
    "CODIGOMUNIC", "SIGLAESTADONASC", "CODIGOMUNICNASC", "CODIGOESTAB", "CODIGOSIT"};

bool CampoCodigoKiv(const std::string& chave) {
  for (const char* c : kCamposCodigoKiv)
    if (chave == c) return true;
  return false;
}

// "12 - Cargo" -> "12 "; a value that starts with its hyphen -> "".
std::string CortarCodigoKiv(const std::string& valor) {
  const std::size_t hifen = valor.find('-');
  if (hifen == std::string::npos) return valor;
  return hifen >= 1 ? valor.substr(0, hifen) : std::string();
}

std::string TextoMembroKiv(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

// The reply's document array: plain JSON, or JSON carried as a JSON text
// (the array, or each document); nullopt when there is none.
std::optional<nlohmann::json> DocumentosDaRespostaKiv(const std::string& resposta) {
  nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
  if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>(), nullptr, false);
  if (!j.is_array()) return std::nullopt;
  for (nlohmann::json& documento : j)
    if (documento.is_string()) documento = nlohmann::json::parse(documento.get<std::string>(), nullptr, false);
  return j;
}

// The "_ATTR" overrides of one document's values, keyed by field key.
std::map<std::string, std::string> ValoresDoDocumentoKiv(const nlohmann::json& documento) {
  std::map<std::string, std::string> valores;
  const nlohmann::json membros = documento.is_object() ? documento.value("valores", nlohmann::json::object())
                                                       : nlohmann::json::object();
  if (!membros.is_object()) return valores;
  std::map<std::string, std::string> atributos;
  for (const auto& [nome, valor] : membros.items()) {
    const std::string maiusculo = EmMaiusculas(nome);
    if ((maiusculo + "$").find("_ATTR$") != std::string::npos) {
      std::string base = maiusculo;
      base.erase(base.find("_ATTR"), 5);
      atributos[base] = TextoMembroKiv(valor);
      continue;
    }
    valores[maiusculo] = TextoMembroKiv(valor);
  }
  for (const auto& [base, valor] : atributos) {
    const auto alvo = valores.find(base);
    if (alvo != valores.end()) alvo->second = valor;
  }
  return valores;
}

std::string ValorDaChaveKiv(const std::map<std::string, std::string>& valores, const std::string& chave) {
  const auto v = valores.find(chave);
  return v == valores.end() ? std::string() : v->second;
}

// A text into a field of the list or of the admission data: a decimal
// without its dots; a text that is not of the field's kind leaves it empty.
void GuardarValorKiv(TnField& campo, const std::string& texto) {
  if (texto.empty()) return;
  try {
    switch (campo.DataType()) {
      case TnTipoCampo::String:
      case TnTipoCampo::FixedChar:
      case TnTipoCampo::Memo: campo.DefinirValor(TnValor(texto)); return;
      case TnTipoCampo::FMTBCD: {
        std::string semPontos = texto;
        std::erase(semPontos, '.');
        campo.DefinirValor(ValorDigitado(semPontos, campo.Tipo()));
        return;
      }
      default: campo.DefinirValor(ValorDigitado(ApararEspacos(texto), campo.Tipo())); return;
    }
  } catch (const EConvertError&) {
    if (campo.DataType() == TnTipoCampo::String || campo.DataType() == TnTipoCampo::FixedChar) throw;
  }
}

// The work with its progress text shown, closed however it ends.
template <class F>
auto ComProgressoKiv(const char* texto, F&& trabalho) {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto(texto);
  struct TnFecharProgressoKiv {
    TnFraProgresso& p;
    ~TnFecharProgressoKiv() { p.Fechar(); }
  } fechar{progresso};
  return trabalho();
}

}  // namespace

TnRuvDPImportacaoCadastroKivAdmissao::TnRuvDPImportacaoCadastroKivAdmissao() = default;
TnRuvDPImportacaoCadastroKivAdmissao::~TnRuvDPImportacaoCadastroKivAdmissao() = default;

// ---------------------------------------------------------------- the screen

void TnRuvDPImportacaoCadastroKivAdmissao::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPImportacaoCadastroKivAdmissao::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetRequired(true)
      .SetValorPadrao(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  p.AddItem("pCodigoEstab", "Estabelecimentos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos dos Estabelecimentos");
  p.AddItemEntrada("pPeriodo", "Período", "DICDATAMESANO").SetControle(TnControleParam::MesAno);
}

void TnRuvDPImportacaoCadastroKivAdmissao::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGradeIntegracaoKiv, "Integração");
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda, bool visivel = true) {
    TnField& f = ds.AdicionarCampo(nome, tipo);
    f.DisplayLabel = legenda;
    f.Visible = visivel;
  };
  campo(kCampoSelecionadoKiv, {TnTipoCampo::Integer}, " ");
  campo("CODIGOEMPRESA", {TnTipoCampo::Integer}, "Código Empresa");
  campo("CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato do Funcionário");
  campo("NOMEFUNC", {TnTipoCampo::String, 100}, "Nome Funcionário");
  campo("CPFFUNC", {TnTipoCampo::String, 20}, "CPF");
  campo("DATAADM", {TnTipoCampo::Date}, "Data Admissão");
  campo("documentId", {TnTipoCampo::String, 100}, "documentId", false);
  campo("childrens", {TnTipoCampo::Memo}, "childrens", false);
  ds.CreateDataSet();
  ds.SetIndexFieldNames("DOCUMENTID");
  if (EhCloud()) ds.SetnLogChanges(false);
}

void TnRuvDPImportacaoCadastroKivAdmissao::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeIntegracaoKiv, {kCampoSelecionadoKiv});
  ConfigurarSelecionador(kGradeIntegracaoKiv, kCampoSelecionadoKiv);
  DefinirVisivel(kGradeIntegracaoKiv, "documentId", false);
  DefinirVisivel(kGradeIntegracaoKiv, "childrens", false);
}

void TnRuvDPImportacaoCadastroKivAdmissao::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  // Hidden in the cloud, where the web front end runs it by name.
  AddFerramenta({.nome = kFerramentaIntegrarCadastroKiv,
                 .caption = "Integrar Cadastros KIV",
                 .atalho = "Ctrl+I",
                 .dica = "Integrar os Cadastros no KIV",
                 .oculta = EhCloud()},
                [this] { nActIntegrarCadastroExecute(); });
  AddFerramenta({.nome = kAcaoIntegrarDocumentoKiv, .caption = "Integrar Cadastro KIV", .oculta = true},
                [this] { onDoubleClickGridCadastros(); });
  CriarCadastro();
}

// The admission data takes the complete registration's fields: a decimal
// stays one, every other field is a text of its size (500 without one).
void TnRuvDPImportacaoCadastroKivAdmissao::CriarCadastro() {
  FCdsCadastro = std::make_unique<TnClientDataSet>();
  TnDM& modelo = CriarDMNovo(kFormCadastroKiv);
  const std::string nome = modelo.Nome();
  try {
    const TnClientDataSet& origem = dynamic_cast<TnDMClientDataSet&>(modelo).nClientDataSet();
    for (int i = 0; i < origem.FieldCount(); ++i) {
      const TnField& f = origem.Fields(i);
      if (FCdsCadastro->FindField(f.Nome())) continue;
      TnDefTipo tipo{TnTipoCampo::String, 500};
      if (f.DataType() == TnTipoCampo::FMTBCD)
        tipo = {TnTipoCampo::FMTBCD, 0, 10, f.Tipo().escala};
      else if ((f.DataType() == TnTipoCampo::String || f.DataType() == TnTipoCampo::FixedChar) && f.Tipo().tamanho > 0)
        tipo.tamanho = f.Tipo().tamanho;
      TnField& novo = FCdsCadastro->AdicionarCampo(f.Nome(), tipo);
      novo.DisplayLabel = f.DisplayLabel;
    }
  } catch (...) {
    DestruirDMDefinitivo(kFormCadastroKiv, nome);
    throw;
  }
  DestruirDMDefinitivo(kFormCadastroKiv, nome);
  TnField& documento = FCdsCadastro->AdicionarCampo("documentId", {TnTipoCampo::String, 100});
  documento.Visible = false;
  FCdsCadastro->CreateDataSet();
  FCdsCadastro->SetnLogChanges(false);
}

std::vector<std::string> TnRuvDPImportacaoCadastroKivAdmissao::AcoesDaLinha(std::string_view grade, int linha) {
  if (!IguaisSemCaixa(grade, kGradeIntegracaoKiv) || linha < 0 || linha >= Lista().RecordCount()) return {};
  return {kAcaoIntegrarDocumentoKiv};
}

// ---------------------------------------------------------------- the load

std::vector<std::string> TnRuvDPImportacaoCadastroKivAdmissao::MontarListaInscricoes() {
  TnParametros parametros{{"pCodigoEmpresa", TnValor(static_cast<std::int16_t>(FCodigoEmpresa))}};
  const std::string sql = "SELECT E.CODIGOESTAB, E.INSCRFEDERAL FROM ESTAB E WHERE E.CODIGOEMPRESA = :pCodigoEmpresa" +
                          CondicaoIntervalo("E.CODIGOESTAB", GetControlValues("pCodigoEstab"), kInclusaoInteiro,
                                            "pEstab", parametros) +
                          " ORDER BY E.CODIGOESTAB";
  auto estabs = Contexto().Conexao().Abrir(sql, parametros);
  std::vector<std::string> inscricoes;
  estabsConsultados_.clear();
  for (estabs->First(); !estabs->Eof(); estabs->Next()) {
    estabsConsultados_.insert(estabs->FieldByName("CODIGOESTAB").ComoInteger());
    inscricoes.push_back(SomenteDigitos(estabs->FieldByName("INSCRFEDERAL").ComoString()));
  }
  return inscricoes;
}

void TnRuvDPImportacaoCadastroKivAdmissao::Executar() {
  FCodigoEmpresa = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoEmpresa")));
  TnConsultaDocumentosVanta consulta;
  consulta.codigoEmpresa = GetControlValues("pCodigoEmpresa");
  consulta.codigosEstab = GetControlValues("pCodigoEstab");
  const TnValor periodo = Param("pPeriodo").Valor();
  if (!periodo.EhNulo()) {
    const TnData mes = periodo.ComoData();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%04d", mes.Mes(), mes.Ano());
    consulta.periodo = texto;
  }
  consulta.inscricoes = MontarListaInscricoes();
  std::unique_ptr<iCanalDocumentosVanta> canal = CanalDocumentosVanta();
  const std::string resposta = ComProgressoKiv(canal->TextoConsulta(), [&] { return canal->Consultar(consulta); });
  CarregarDocumentos(resposta, *canal);
}

void TnRuvDPImportacaoCadastroKivAdmissao::CarregarDocumentos(const std::string& resposta,
                                                             const iCanalDocumentosVanta& canal) {
  const std::optional<nlohmann::json> documentos = DocumentosDaRespostaKiv(resposta);
  if (!documentos) {
    MsgTree(TnTipoMensagem::Informacao, kMsgNenhumaAdmissaoVanta);
    return;
  }
  // A new run: the grid starts empty.
  TnDMPowerParamcxGrid::Executar();
  TnClientDataSet& lista = Lista();
  TnClientDataSet& cadastro = Cadastro();
  lista.DisableControls();
  lista.SetIndexFieldNames("");
  lista.EsvaziarLinhas();
  cadastro.EsvaziarLinhas();
  const char* membroId = canal.Companheiro() ? "idDocumento" : "docId";
  const char* membroForm = canal.Companheiro() ? "tituloDocumento" : "dm";
  try {
    for (const nlohmann::json& documento : *documentos) {
      if (!documento.is_object()) continue;
      const std::string form = TextoMembroKiv(documento.value(membroForm, nlohmann::json()));
      if (form.empty() || std::string_view(kFormCadastroKiv).find(form) == std::string_view::npos) continue;
      const std::string id = TextoMembroKiv(documento.value(membroId, nlohmann::json()));
      std::map<std::string, std::string> valores = ValoresDoDocumentoKiv(documento);
      if (canal.Companheiro())
        for (auto& [chave, valor] : valores)
          if (CampoCodigoKiv(chave)) {
            valor = CortarCodigoKiv(valor);
            if (chave == "CODIGOTIPOCONTR" && valor.empty()) valor = "1";
          }
      const std::string estab(ApararEspacos(ValorDaChaveKiv(valores, "CODIGOESTAB")));
      if (!estabsConsultados_.count(InteiroDeTextoOuZero(estab)) || estab.empty()) {
        MsgTree(TnTipoMensagem::Aviso, std::string(kMsgEstabelecimentoNaoConsultado) + id);
        continue;
      }
      const std::string empresa = std::to_string(FCodigoEmpresa);
      lista.Append();
      for (int i = 0; i < lista.FieldCount(); ++i) {
        TnField& f = lista.Fields(i);
        const std::string chave = ChaveCampoImportacaoKiv(f.Nome());
        if (chave == "SELECIONADO") f.DefinirValor(TnValor(0));
        else if (chave == "DOCUMENTID") f.DefinirValor(TnValor(id));
        else if (chave == "CHILDRENS") GuardarValorKiv(f, ValorDaChaveKiv(valores, "CHILDRENS"));
        else if (chave == "CODIGOEMPRESA") GuardarValorKiv(f, empresa);
        else GuardarValorKiv(f, ValorDaChaveKiv(valores, chave));
      }
      const std::string grava = ValorDaChaveKiv(valores, "NOMEFUNCGRAVA");
      lista.FieldByName("NOMEFUNC").Clear();
      GuardarValorKiv(lista.FieldByName("NOMEFUNC"), grava);
      lista.Post();
      cadastro.Append();
      for (int i = 0; i < cadastro.FieldCount(); ++i) {
        TnField& f = cadastro.Fields(i);
        const std::string chave = ChaveCampoImportacaoKiv(f.Nome());
        if (chave == "DOCUMENTID") f.DefinirValor(TnValor(id));
        else if (chave == "CODIGOEMPRESA") GuardarValorKiv(f, empresa);
        else GuardarValorKiv(f, ValorDaChaveKiv(valores, chave));
      }
      cadastro.Post();
    }
  } catch (...) {
    if (lista.EmEdicao()) lista.Cancel();
    if (cadastro.EmEdicao()) cadastro.Cancel();
    lista.EnableControls();
    throw;
  }
  lista.SetIndexFieldNames("CodigoEmpresa");
  lista.EnableControls();
  if (!lista.IsEmpty()) lista.First();
}

// ---------------------------------------------------------------- integration

void TnRuvDPImportacaoCadastroKivAdmissao::IntegrarDocumento() {
  TnClientDataSet& lista = Lista();
  const std::string id = lista.FieldByName("documentId").ComoString();
  if (!Cadastro().Locate("documentId", {TnValor(id)}))
    throw std::runtime_error("Documento " + id + " sem dados de admissão.");
  TnIntegrarDocumentoKiv integracao(FCodigoEmpresa, Cadastro(),
                                    lista.FieldByName("childrens").EhNulo() ? std::string()
                                                                            : lista.FieldByName("childrens").ComoString());
  integracao.IntegrarDocumento();
  FCodigoFuncContr = integracao.FCodigoFuncContr;
}

void TnRuvDPImportacaoCadastroKivAdmissao::nActIntegrarCadastroExecute() {
  if (EhCloud()) Executar();
  IntegrarDocumentos();
}

void TnRuvDPImportacaoCadastroKivAdmissao::IntegrarDocumentos() {
  TnClientDataSet& lista = Lista();
  std::vector<std::string> documentos;
  ComProgressoKiv(kMsgIntegrandoAdmissao, [&] {
    for (lista.First(); !lista.Eof(); lista.Next()) {
      IntegrarDocumento();
      const std::string id = lista.FieldByName("documentId").ComoString();
      if (std::find(documentos.begin(), documentos.end(), id) == documentos.end()) documentos.push_back(id);
    }
  });
  ConfirmarIntegracao(documentos);
  Executar();
  AtualizarPassosAdmissao();
}

void TnRuvDPImportacaoCadastroKivAdmissao::onDoubleClickGridCadastros() {
  TnClientDataSet& lista = Lista();
  const std::vector<int> marcados = Selecionador(kGradeIntegracaoKiv)->Marcados();
  if (marcados.empty()) return;
  lista.SetRecNo(marcados.front() + 1);
  const std::string id = lista.FieldByName("documentId").ComoString();
  ComProgressoKiv(kMsgIntegrandoAdmissao, [&] { IntegrarDocumento(); });
  ConfirmarIntegracao({id});
  Executar();
  AtualizarPassosAdmissao();
}

void TnRuvDPImportacaoCadastroKivAdmissao::ConfirmarIntegracao(const std::vector<std::string>& documentos) {
  if (documentos.empty()) return;
  std::unique_ptr<iCanalDocumentosVanta> canal = CanalDocumentosVanta();
  const std::string resposta =
      ComProgressoKiv(canal->TextoConfirmacao(), [&] { return canal->Confirmar(documentos); });
  if (!ConfirmacaoComSucesso(resposta))
    throw std::runtime_error(std::string(kMsgFalhaConfirmacaoVanta) + "\r\r" + kMsgMensagemOriginal + resposta);
  if (!EhCloud()) MsgTree(TnTipoMensagem::Informacao, kMsgConfirmacaoVantaSucesso);
}

void TnRuvDPImportacaoCadastroKivAdmissao::AtualizarPassosAdmissao() {
  for (TnMenusWizardAdmissao passo :
       {TnMenusWizardAdmissao::tMenuDadosIniciais, TnMenusWizardAdmissao::tMenuDadosObrigatorios,
        TnMenusWizardAdmissao::tMenuDadosNaoObrigatorios, TnMenusWizardAdmissao::tMenuCadastroComplementares})
    AtualizarDM(TnMenusWizardAdmissaoEnum::GetName(passo));
}

}  // namespace corvane

namespace nRuvDPImportacaoCadastroKivAdmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPImportacaoCadastroKivAdmissao>(
                                           corvane::kFatosImportacaoCadastroKiv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPImportacaoCadastroKivAdmissao_U
