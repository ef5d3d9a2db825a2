#include "nRuvDMFuncPessoa_U.h"

#include "nNovoFuncionario_U.h"
#include "nRegrasCamposCadastro_U.h"
#include "nRuvDMFuncContratoRetificacao_U.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nQualificacaoOnline_U.h"
#include "platform/payroll/rules/nServicosCadastro_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

// A person is listed once, whatever the number of its contracts, and only
// while some contract points to it.
constexpr TnFatosClasse kFatosFuncPessoa{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Cadastro Geral",
    .ordem = 10,
    .tabela = "FUNCPESSOA",
    .sql = "SELECT T_T.* FROM FUNCPESSOA T_T WHERE EXISTS (SELECT 1 FROM FUNCCONTRATO FC "
           "WHERE FC.CODIGOFUNCPESSOA = T_T.CODIGOFUNCPESSOA) ORDER BY T_T.CODIGOFUNCPESSOA"};
constexpr TnFatosClasse kFatosConsultaFuncPessoa = ConsultaDe(kFatosFuncPessoa);

// Transaction statuses the government already received: Enviada,
// Processado, Processado com Advertência.
constexpr const char* kStatusEnviados = "7, 8, 15";

// The address columns whose previous values a SEFIP alteration 999 records, in order.
constexpr const char* kCamposEndereco[] = {"CODIGOTIPOLOGRAD", "ENDERFUNC",   "NUMEROENDER", "COMPLENDER",
                                           "BAIRROFUNC",       "SIGLAESTADO", "CODIGOMUNIC", "CEPFUNC"};

const std::vector<const char*> kGrupoEndereco = {"CODIGOTIPOLOGRAD", "ENDERFUNC",   "NUMEROENDER",
                                                 "SIGLAESTADO",      "CODIGOMUNIC", "CEPFUNC"};

bool EhCampoDMFuncPessoa(const TnField* campo, std::string_view nome) { return campo && IguaisSemCaixa(campo->Nome(), nome); }

template <class Lista>
bool EstaEmDMFuncPessoa(const TnField& campo, const Lista& nomes) {
  for (const char* n : nomes)
    if (IguaisSemCaixa(campo.Nome(), n)) return true;
  return false;
}

std::string TextoAntigo(const TnValor& v) {
  if (v.EhNulo()) return {};
  if (v.Tipo() == TnTipoCampo::Date) return v.ComoData().ParaTextoBR();
  return v.ComoString();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncPessoa::DataModuleCreate() {
  // The list is read on demand: a base holds many persons.
  SetModoCarregamento(2);
  exportacao_->SetDataSet(nClientDataSet());
  TnDMClientDataSetRescisao::DataModuleCreate();
  DeclararBotaoCampo("NOMEFUNC");
}

std::optional<std::string> TnRuvDMFuncPessoa::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "CodigoEmpresa"))
    return "EXISTS (SELECT 1 FROM FUNCCONTRATO FCE WHERE FCE.CODIGOFUNCPESSOA = " + alias +
           ".CODIGOFUNCPESSOA AND FCE.CODIGOEMPRESA = CAST(:" + nome.nome + " AS INTEGER))";
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMFuncPessoa::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Edit}, !EhCloud());
  if (!ehCadastroCompleto_) {
    TnActionList& lista = ActionsDataSet();
    retificar_.CriarBotao(lista);
    CriarToolButton(lista, "BuscaDadosRFB", "Busca Dados Cadastrais site RFB",
                    {.imageIndex = 260, .shortCut = "F6", .onExecute = [this](TnAction&) { BuscarDadosRFB(); }});
    CriarToolButton(lista, "ConsultarCEP", "Consultar CEP",
                    {.onExecute = [this](TnAction&) { ConsultarCEP(); }});
  }
  if (!Importacao()) ConfigurarCamposNacionalidade();
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "NOMESOCIAL", [this] { return RetificarAlteracao(); });
  exportacao_->DepoisConfigurar(*this);
}

void TnRuvDMFuncPessoa::AtualizarAcoesModulo() {
  TnDMClientDataSetRescisao::AtualizarAcoesModulo();
  retificar_.AtualizarDica(ActionsDataSet());
}

// ---------------------------------------------------------------- private tests

bool TnRuvDMFuncPessoa::TemLinha() const {
  const TnClientDataSet& ds = nClientDataSet();
  return ds.Active() && (ds.EmEdicao() || !ds.IsEmpty());
}

bool TnRuvDMFuncPessoa::EhEstrangeiro() const {
  const TnField& n = nClientDataSet().FieldByName("NACIONALIDADE");
  return !n.EhNulo() && InteiroDoCampo(n) != 10 && InteiroDoCampo(n) != 15;
}

bool TnRuvDMFuncPessoa::EhLeiauteSimplificadoEmpresa() const {
  if (Importacao()) return false;
  return TneSocialUtil::EhLeiauteSimplicado01_00_00(PegarEmpresaAtiva());
}

bool TnRuvDMFuncPessoa::TemDeficiencia() const { return corvane::TemDeficiencia(nClientDataSet()); }

bool TnRuvDMFuncPessoa::TemRegistrosCarregados() const {
  return !(ModoCarregamento() == 2 && nClientDataSet().IsEmpty());
}

bool TnRuvDMFuncPessoa::TemAdmissaoDesde(TnData data) const {
  const TnValor pessoa = nClientDataSet().FieldByName("CODIGOFUNCPESSOA").Valor();
  if (pessoa.EhNulo()) return false;
  return PegarTemRegistro("FUNCCONTRATO FC", "FC.CODIGOFUNCCONTR",
                          "FC.CODIGOFUNCPESSOA = :PESSOA AND FC.DATAADM >= :DATA",
                          {{"PESSOA", pessoa}, {"DATA", data}});
}

// Whether the government already received a contract of this CPF in the
// active company: from then on the CPF is the worker's key there.
bool TnRuvDMFuncPessoa::ContratoComEnvioeSocial() const { return CPFComAdmissaoEnviada(nClientDataSet().FieldByName("CPFFUNC")); }

bool CPFComAdmissaoEnviada(const TnField& cpf) {
  if (cpf.EhNulo() || RemoveEditFormat(cpf.ComoString()).empty()) return false;
  // A host without the transaction registry has sent nothing.
  if (!TnDicionario::Instancia()->Tabela("ESOCIALTRANSACAO")) return false;
  auto porEvento = [](const char* tabela) {
    return std::string("EXISTS (SELECT 1 FROM ") + tabela +
           " D JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = D.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA "
           "AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND P.CPFFUNC = :CPF)";
  };
  return PegarTemRegistro("ESOCIALTRANSACAO T", "T.CODIGOESOCIALTRANSACAO",
                          "T.CODIGOEMPRESA = :EMPRESA AND T.STATUS IN (" + std::string(kStatusEnviados) + ") AND (" +
                              porEvento("ESOCIALDADOSS2200") + " OR " + porEvento("ESOCIALDADOSS2300") + ")",
                          {{"EMPRESA", PegarEmpresaAtiva()}, {"CPF", cpf.ComoString()}});
}

// ---------------------------------------------------------------- field rules

void TnRuvDMFuncPessoa::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (!TemLinha()) return;
  ConfigurarCamposConselho();
  ConfigurarCamposReservista();
  ConfigurarCamposNacionalidade();
  if (!campo) ConfigurarBRPDHPPP();
  ConfigurarCamposDeficiencia(campo);
  ConfigurarGruposDocumentos(campo);
  if (!campo || EhCampoDMFuncPessoa(campo, "CPFFUNC")) ConfigurarBloqueioCPF();
}

void TnRuvDMFuncPessoa::ConfigurarCamposNacionalidade() {
  if (Importacao() || !TemLinha()) return;
  const TnClientDataSet& ds = nClientDataSet();
  const bool e = EhEstrangeiro();
  const bool s = EhLeiauteSimplificadoEmpresa();
  const bool brasil = InteiroDoCampo(ds.FieldByName("PAISORIGEM")) == 1058;
  for (const char* c : {"TIPOVISTO", "VALIDRNE", "EXPEDICAORNE", "CARTRNE", "CODIGOORGAOEMISSORRNE"})
    EdEnabledField(c, e);
  // These three are not asked on the simplified layout.
  for (const char* c : {"DATACHEGADA", "CASADOBR", "FILHOSBR"}) EdEnabledField(c, e && !s);
  ExigirDadosEstrangeiro(*this, e, s);
  EdEnabledField("TMPRESID", e && !brasil);
  EdRequiredField("TMPRESID", e && !brasil && TneSocialUtil::EhLeiauteSimplicado01_00_00(PegarEmpresaAtiva()) &&
                                  TemAdmissaoDesde(InicioProducaoSimplificado()));
  if (!e) {
    EdRequiredField("CARTRNE", false);
    EdRequiredField("CODIGOORGAOEMISSORRNE", false);
  }
  ConfigurarNaturalizacao(*this, InteiroDoCampo(ds.FieldByName("NACIONALIDADE")));
}

void TnRuvDMFuncPessoa::ConfigurarCamposReservista() {
  if (TemLinha()) HabilitarReservista(*this);
}

void TnRuvDMFuncPessoa::ConfigurarCamposConselho() {
  if (TemLinha()) HabilitarRegistroConselho(*this);
}

void TnRuvDMFuncPessoa::ConfigurarBRPDHPPP() { HabilitarBRPDHPPPPelaConfiguracao(*this); }

// The PPP mark follows the flags when the physical one changes.
void TnRuvDMFuncPessoa::ConfigurarCamposDeficiencia(const TnField* campo) {
  ConfigurarDeficiencias(*this, campo, EhCampoDMFuncPessoa(campo, "DEFFISICA"));
}

void TnRuvDMFuncPessoa::ConfigurarGruposDocumentos(const TnField* campo) {
  ExigirGrupoDocumentos(*this, kGrupoEndereco, campo);
  ExigirDocumentosPessoais(*this, campo, EhLeiauteSimplificadoEmpresa(), EhEstrangeiro());
}

void TnRuvDMFuncPessoa::ConfigurarBloqueioCPF() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert || ds.IsEmpty()) {
    EdEnabledField("CPFFUNC", true);
    return;
  }
  EdEnabledField("CPFFUNC", !ContratoComEnvioeSocial());
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMFuncPessoa::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  FormatarEChecar(campo);
}

// The voter title, PIS and CPF in their masks and checked; a failure is the
// field's error on the whole row's pass, a plain one when leaving the field.
void TnRuvDMFuncPessoa::FormatarEChecar(const TnField* campo) {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const bool linha = campo == nullptr;
  // The digits typed laid into the mask; a mask without digits is no value.
  auto reformatar = [&ds](const char* nome, const std::string& formatado) {
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) return;
    if (RemoveEditFormat(f.ComoString()).empty())
      f.Clear();
    else if (formatado != f.ComoString())
      f.DefinirValor(formatado);
  };
  auto texto = [&ds](const char* nome) {
    const TnField& f = ds.FieldByName(nome);
    return f.EhNulo() ? std::string() : f.ComoString();
  };
  if (linha || EhCampoDMFuncPessoa(campo, "TITELEIT"))
    reformatar("TITELEIT", FormatarConteudoMascara(texto("TITELEIT"), kMascaraTituloPessoa).substr(0, 13));
  for (const char* documento : {"PISFUNC", "CPFFUNC"})
    if (linha || EhCampoDMFuncPessoa(campo, documento)) FormatarEChecarDocumento(ds, documento, linha);
  if (linha) ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(2);
}

void FormatarEChecarDocumento(TnClientDataSet& ds, const char* campo, bool erroDeCampo) {
  TnField& f = ds.FieldByName(campo);
  const bool pis = IguaisSemCaixa(campo, "PISFUNC");
  // The digits typed laid into the mask; a mask without digits is no value.
  if (!f.EhNulo()) {
    const std::string formatado = pis ? FormatarConteudoMascara(f.ComoString(), kMascaraPISPessoa).substr(0, 14)
                                      : FormatarInscrFederal(tifCPF, f.ComoString());
    if (RemoveEditFormat(f.ComoString()).empty())
      f.Clear();
    else if (formatado != f.ComoString())
      f.DefinirValor(formatado);
  }
  const std::string digitos = f.EhNulo() ? std::string() : RemoveEditFormat(f.ComoString());
  const bool valido = pis ? ValidaPIS(digitos) : digitos.empty() || ValidarInscrFederal(tifCPF, digitos);
  if (valido) return;
  const char* mensagem = pis ? kMsgPISInvalido : kMsgCPFInvalido;
  if (erroDeCampo) throw EnField(campo, mensagem);
  throw std::runtime_error(mensagem);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncPessoa::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  ValidarDadoFuncPessoa(ds);
  ChecarNomeSocial(ds.FieldByName("NOMESOCIAL"));
}

void ValidarDadoFuncPessoaDadosIniciais(const TnClientDataSet& ds) {
  std::vector<TnErroCampo> erros;
  payroll::ColetarErrosFuncPessoa(ds, erros);
  std::erase_if(erros, [](const TnErroCampo& e) {
    return IguaisSemCaixa(e.campo, "DATANASC") && e.mensagem == payroll::kMsgDataNascimentoInvalida;
  });
  if (const TnField* social = ds.FindField("NOMESOCIAL")) {
    try {
      ChecarNomeSocial(*social);
    } catch (const EnField& e) {
      erros.push_back({e.NomeCampo(), e.what()});
    }
  }
  LancarErrosCampos(std::move(erros));
}

// eSocial refuses a social name with digits, as it does a name.
void ChecarNomeSocial(const TnField& social) {
  if (!social.EhNulo() && social.ComoString().find_first_of("0123456789") != std::string::npos)
    throw EnField("NOMESOCIAL", "O Nome Social não pode conter números.");
}

// ---------------------------------------------------------------- dataset events

void TnRuvDMFuncPessoa::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  if (!TemRegistrosCarregados() || Importacao() || ehCadastroCompleto_) return;
  // A new person comes with its first contract: the contracts work area,
  // else the employee registration, takes the insert.
  if (!RedirecionarInclusao()) throw std::runtime_error(kMsgIncluirPelaAdmissao);
  Abort();
}

void TnRuvDMFuncPessoa::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  if (TemRegistrosCarregados()) {
    TnClientDataSet& ds = nClientDataSet();
    ds.FieldByName("SEXO").DefinirValor(1);
    ds.FieldByName("RACACOR").DefinirValor(9);
    ds.FieldByName("ESTADOCIVIL").DefinirValor(1);
    ds.FieldByName("GRAUINSTR").DefinirValor(7);
    ds.FieldByName("NACIONALIDADE").DefinirValor(10);
  }
  // The new row asks for a group only once one of its fields is typed,
  // whatever the row shown before held.
  if (TemLinha()) ConfigurarGruposDocumentos(nullptr);
  LimparRetificarAlteracao();
  exportacao_->SetOperacao(payroll::kOperacaoVexInclusao);
}

void TnRuvDMFuncPessoa::nClientDataSetAfterEdit() {
  TnDMClientDataSetRescisao::nClientDataSetAfterEdit();
  exportacao_->SetOperacao(payroll::kOperacaoVexAlteracao);
}

void TnRuvDMFuncPessoa::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  exportacao_->AfterApplyUpdates();
}

void TnRuvDMFuncPessoa::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  if (Importacao()) return;
  if (nMessageDlg(kPerguntaExclusaoPessoa, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
  exportacao_->SetOperacao(payroll::kOperacaoVexExclusao);
}

void TnRuvDMFuncPessoa::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  // The whole row's automatic values, the variants' among them.
  ConfigurarAutoValor(nullptr);
  if (retificar_.AoGravar(nClientDataSet())) LimparRetificarAlteracao();
}

void TnRuvDMFuncPessoa::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  if (nClientDataSet().State() == TnDataSetState::dsInsert || !TemLinha()) return;
  ConfigurarCamposNacionalidade();
  ConfigurarCamposReservista();
  ConfigurarCamposConselho();
  ConfigurarGruposDocumentos(nullptr);
  ConfigurarBloqueioCPF();
}

void TnRuvDMFuncPessoa::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisao::nClientDataSetAfterCancel();
  if (nClientDataSet().State() != TnDataSetState::dsInsert) {
    ConfigurarCamposNacionalidade();
    ConfigurarCamposReservista();
    ConfigurarCamposConselho();
    ConfigurarGruposDocumentos(nullptr);
  }
  LimparRetificarAlteracao();
}

void TnRuvDMFuncPessoa::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  static constexpr const char* kNacionalidade[] = {"NACIONALIDADE", "PAISORIGEM", "TIPOVISTO", "TMPRESID"};
  static constexpr const char* kReconfigurar[] = {
      "CODIGOTIPOLOGRAD", "ENDERFUNC",    "NUMEROENDER",    "SIGLAESTADO", "CODIGOMUNIC", "CEPFUNC",
      "NUMERORG",         "CODIGOORGAOEMISSORRG", "CNHFUNC", "CATEGCNH",   "VALIDCNH",    "UFCNH",
      "CODIGOCONSELHO",   "NUMEROREGIST", "RICNUMERO",      "CODIGOORGAOEMISSORRIC", "CARTRNE",
      "CODIGOORGAOEMISSORRNE"};
  if (EhCampoDMFuncPessoa(&campo, "CODIGOFUNCPESSOA")) {
    // Another person's code typed over a new row: the insert is dropped.
    if (!Importacao() && !ehCadastroCompleto_ && TemRegistrosCarregados() &&
        nClientDataSet().State() == TnDataSetState::dsInsert)
      nClientDataSet().Cancel();
  } else if (EstaEmDMFuncPessoa(campo, kNacionalidade)) {
    if (!Importacao()) ConfigurarCamposNacionalidade();
  } else if (EhCampoDMFuncPessoa(&campo, "SEXO")) {
    if (!Importacao()) ConfigurarCamposReservista();
  } else if (EstaEmDMFuncPessoa(campo, kReconfigurar) || EstaEmDMFuncPessoa(campo, kCamposDeficiencia)) {
    ChecarConfigurarCampo(campo);
  }
}

void TnRuvDMFuncPessoa::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  if (EhCampoDMFuncPessoa(&campo, "CPFFUNC") || EhCampoDMFuncPessoa(&campo, "PISFUNC") || EhCampoDMFuncPessoa(&campo, "TITELEIT")) {
    ChecarConfigurarAutoValor(campo);
  } else if (EhCampoDMFuncPessoa(&campo, "CODIGOCONSELHO")) {
    if (!Importacao()) ConfigurarCamposConselho();
    ChecarConfigurarAutoValor(campo);
  }
}

// NOMEFUNC's button copies a partner's or another worker's person.
void TnRuvDMFuncPessoa::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntButtonClick(campo);
  if (EhCampoDMFuncPessoa(&campo, "NOMEFUNC")) CopiarSocioOuFuncionario();
}

// ---------------------------------------------------------------- retify option

void TnRuvDMFuncPessoa::AlternarRetificarAlteracao() { retificar_.Alternar(); }

void TnRuvDMFuncPessoa::LimparRetificarAlteracao() {
  if (!ehCadastroCompleto_) retificar_.Desligar();
}

// ---------------------------------------------------------------- outside services

void TnRuvDMFuncPessoa::BuscarDadosRFB() { corvane::BuscarDadosRFB(nClientDataSet()); }

void BuscarDadosRFB(TnClientDataSet& ds) {
  const TnField& nascimento = ds.FieldByName("DATANASC");
  if (nascimento.EhNulo() || nascimento.ComoData().EhZero()) throw EnField("DATANASC", kMsgRFBSemNascimento);
  ITnServicoRFB* servico = ServicoRFB();
  if (!servico) throw std::runtime_error(kMsgServicoRFBIndisponivel);
  const std::optional<TnDadosRFB> dados =
      servico->Consultar(RemoveEditFormat(ds.FieldByName("CPFFUNC").ComoString()), nascimento.ComoData().ParaTextoBR());
  if (!dados) return;
  if (!ds.EmEdicao()) ds.Edit();
  if (!dados->nome.empty()) ds.FieldByName("NOMEFUNC").DefinirValor(dados->nome);
  if (!dados->nomeSocial.empty()) ds.FieldByName("NOMESOCIAL").DefinirValor(dados->nomeSocial);
}

// Looked up on the server: the browser never talks to the service.
void TnRuvDMFuncPessoa::ConsultarCEP() { ConsultarCEPPessoa(*this); }

void ConsultarCEPPessoa(TnDMClientDataSet& dm) {
  PreencherEnderecoPeloCEP(dm, {.cep = "CEPFUNC",
                                .tipoLograd = "CODIGOTIPOLOGRAD",
                                .logradouro = "ENDERFUNC",
                                .complemento = "COMPLENDER",
                                .bairro = "BAIRROFUNC",
                                .siglaEstado = "SIGLAESTADO",
                                .codigoMunic = "CODIGOMUNIC"});
}

void TnRuvDMFuncPessoa::CopiarSocioOuFuncionario() {
  corvane::CopiarSocioOuFuncionario(*this, "NOMEFUNC", [this] { CopiarDeSocio(); }, [this] { CopiarDeFuncionario(); });
}

// Every value of the chosen employee's row that this registry has, but its
// person code: the copy is a new person, saved under a code of its own.
void TnRuvDMFuncPessoa::CopiarDeFuncionario() {
  const std::optional<TnLinhaConsulta> funcionario = EscolherFuncionario();
  if (!funcionario) return;
  TnClientDataSet& ds = nClientDataSet();
  for (const auto& [coluna, valor] : *funcionario) {
    if (valor.EhNulo() || IguaisSemCaixa(coluna, "CODIGOFUNCPESSOA")) continue;
    if (TnField* f = ds.FindField(coluna)) f->DefinirValor(valor);
  }
}

void TnRuvDMFuncPessoa::CopiarDeSocio() {
  if (const std::optional<TnLinhaConsulta> socio = EscolherSocio()) CopiarSocio(nClientDataSet(), *socio, "NOMEFUNC");
}

// ---------------------------------------------------------------- saving

void TnRuvDMFuncPessoa::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TnDMConexao& conexao = Contexto().Conexao();
  switch (kind) {
    case TnUpdateKind::ukInsert:
      if (aplicado) break;
      // Two people may be given the same next code: the later save takes the next free one.
      GravarInsercaoComCodigoLivre(
          nProvider(), delta, conexao, "CODIGOFUNCPESSOA",
          [&conexao] { return PegarProximoCodigo(conexao, "FUNCPESSOA", "CODIGOFUNCPESSOA"); }, kMsgSemCodigoPessoa);
      aplicado = true;
      break;
    case TnUpdateKind::ukModify: RegistrarAlteracoesSefipPessoa(conexao, delta); break;
    case TnUpdateKind::ukDelete: ExcluirDadosDaPessoa(PegarValorDelta(delta, "CODIGOFUNCPESSOA")); break;
  }
}

void TnRuvDMFuncPessoa::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukModify) MarcarSincronizacaoPortal(delta);
}

void RegistrarAlteracoesSefipPessoa(TnDMConexao& conexao, const TnDelta& delta) {
  const TnData mes = DataAlteracaoSefip();
  auto contratos = conexao.Abrir(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = :PESSOA "
      "AND (DATADEM IS NULL OR DATADEM > :PROXCOMPET) ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR",
      {{"PESSOA", PegarValorDelta(delta, "CODIGOFUNCPESSOA")}, {"PROXCOMPET", mes.SomarMeses(1)}});
  if (contratos->IsEmpty()) return;
  auto mudou = [&delta](const char* campo) {
    const int i = delta.IndiceCampo(campo);
    return i >= 0 && delta.Alterado(i);
  };
  auto antigo = [&delta](const char* campo) { return delta.OldValue(delta.IndiceCampo(campo)); };
  std::string endereco;
  bool algumEndereco = false;
  for (const char* c : kCamposEndereco)
    if (mudou(c)) {
      endereco += (algumEndereco ? "|" : "") + TextoAntigo(antigo(c));
      algumEndereco = true;
    }
  const std::string pisAntigo = mudou("PISFUNC") ? TextoAntigo(antigo("PISFUNC")) : std::string();
  const std::string digitosPIS = RemoveEditFormat(pisAntigo);
  const bool pisAntigoValido =
      !digitosPIS.empty() && digitosPIS.find_first_not_of("0123456789") == std::string::npos &&
      digitosPIS.find_first_not_of('0') != std::string::npos;
  for (contratos->First(); !contratos->Eof(); contratos->Next()) {
    const int empresa = contratos->FieldByName("CODIGOEMPRESA").ComoInteger();
    const int contrato = contratos->FieldByName("CODIGOFUNCCONTR").ComoInteger();
    if (!endereco.empty())
      InserirAlteracaoSefip(conexao, empresa, contrato, mes, kAlteracaoSefipEndereco, endereco);
    if (mudou("NOMEFUNC"))
      InserirAlteracaoSefip(conexao, empresa, contrato, mes, kAlteracaoSefipNome, TextoAntigo(antigo("NOMEFUNC")));
    if (pisAntigoValido) InserirAlteracaoSefip(conexao, empresa, contrato, mes, kAlteracaoSefipPIS, pisAntigo);
    if (mudou("DATANASC"))
      InserirAlteracaoSefip(conexao, empresa, contrato, mes, kAlteracaoSefipDataNascimento,
                            TextoAntigo(antigo("DATANASC")));
  }
}

// What the deletion's warning names: the person's contracts and every row
// recorded for them, in the save's transaction. What was sent to eSocial
// stays: the government keeps it too.
void TnRuvDMFuncPessoa::ExcluirDadosDaPessoa(const TnValor& codigoPessoa) {
  TnDMConexao& conexao = Contexto().Conexao();
  const TnParametros pessoa{{"PESSOA", codigoPessoa}};
  for (const TnTabelaDef& t : TnDicionario::Instancia()->Tabelas()) {
    if (IguaisSemCaixa(t.nome, "FUNCCONTRATO") || IguaisSemCaixa(t.nome, "FUNCPESSOA") ||
        ComecaSemCaixa(t.nome, "ESOCIAL"))
      continue;
    if (t.Coluna("CODIGOEMPRESA") && t.Coluna("CODIGOFUNCCONTR"))
      conexao.Executar("DELETE FROM " + t.nome + " WHERE EXISTS (SELECT 1 FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = " +
                           t.nome + ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + t.nome +
                           ".CODIGOFUNCCONTR AND FC.CODIGOFUNCPESSOA = :PESSOA)",
                       pessoa);
    else if (t.Coluna("CODIGOFUNCPESSOA"))
      conexao.Executar("DELETE FROM " + t.nome + " WHERE CODIGOFUNCPESSOA = :PESSOA", pessoa);
  }
  conexao.Executar("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = :PESSOA", pessoa);
}

// A new name or e-mail goes to the companion portal again: its running
// contracts already synchronised are marked to be sent, with the save.
void TnRuvDMFuncPessoa::MarcarSincronizacaoPortal(TnDelta& delta) {
  auto mudou = [&delta](const char* campo) {
    const int i = delta.IndiceCampo(campo);
    return i >= 0 && delta.Alterado(i) && !(delta.OldValue(i) == delta.NewValue(i));
  };
  if (!mudou("NOMEFUNC") && !mudou("ENDERELETR")) return;
  corvane::MarcarSincronizacaoPortal(PegarValorDelta(delta, "CODIGOFUNCPESSOA"));
}

void MarcarSincronizacaoPortal(const TnValor& pessoa) {
  ExecutarSQLDireto(
      "UPDATE FUNCCONTRATO SET STATUSSINCKIV = 2 WHERE CODIGOFUNCPESSOA = :PESSOA AND STATUSSINCKIV = 1 "
      "AND DATADEM IS NULL",
      {{"PESSOA", pessoa}});
}

// ---------------------------------------------------------------- the retification's variants

namespace {

// Both borrow the retification's right and have no menu item of their own.
constexpr TnFatosClasse FatosNaRetificacao(std::string_view caption, int ordem) {
  return {.categoria = menu::kFuncionariosCadastros,
          .caption = caption,
          .ordem = ordem,
          .direito = TnDireitoClasse::EmprestadoDe,
          .direitoDe = kClasseFuncContratoRetificacao,
          .tabela = kFatosFuncPessoa.tabela,
          .sql = kFatosFuncPessoa.sql};
}
constexpr TnFatosClasse kFatosFuncPessoaCompleto = FatosNaRetificacao("Funcionários Geral (Novo)", 140);
constexpr TnFatosClasse kFatosFuncPessoaDet = FatosNaRetificacao("Cadastro Geral", 1);

// The person's head fields: the retification screen's row shows them.
constexpr const char* kCamposCabecalho[] = {"CODIGOFUNCPESSOA", "NOMEFUNC",   "NOMESOCIAL", "CPFFUNC",    "DATANASC",
                                            "PISFUNC",          "DATACADPIS", "FOTOFUNC",   "APELIDOFUNC"};

// The person tab's pages, in order, with their fields in the order they are laid out.
const TnPaginaCampos kPaginasPessoa[] = {
    {"Documentos",
     {"NUMERORG", "COMPLRG", "CODIGOORGAOEMISSORRG", "SIGLAESTADORG", "EMISSRG", "TITELEIT", "ZONATITELEIT",
      "SECAOTITELEIT", "CNHFUNC", "CATEGCNH", "EXPEDICAOCNH", "VALIDCNH", "CODIGOORGAOEMISSORCNH", "UFCNH",
      "PRIMHABCNH", "CARTRESERV", "CATEGCARTRESERV"}},
    {"Documentos Adicionais",
     {"CODIGOCONSELHO", "NUMEROREGIST", "DATAREGIST", "VALIDADEREGIST", "NUMEROCNS", "CERTCIVILTIPO",
      "CERTCIVILEMISSAO", "CERTCIVILTERMO", "CERTCIVILLIVRO", "CERTCIVILFOLHA", "CERTCIVILCARTORIO",
      "CERTCIVILSIGLAESTADO", "CERTCIVILMUNIC", "CODIGOORGAOEMISSORPASPORT", "PASSAPNUMERO", "PASSAPEMISSAO",
      "PASSAPVALIDADE", "PASSAPPAISEMISSAO", "PASSAPSIGLAESTADO", "RICNUMERO", "CODIGOORGAOEMISSORRIC",
      "RICSIGLAESTADO", "RICMUNIC", "RICDATAEXPED", "OBSERV"}},
    {"Endereço/Contato",
     {"CEPFUNC", "CODIGOTIPOLOGRAD", "ENDERFUNC", "NUMEROENDER", "COMPLENDER", "BAIRROFUNC", "SIGLAESTADO",
      "CODIGOMUNIC", "CODIGOPOSTAL", "DDDFONE", "NUMEROFONE", "RAMALFONE", "DDDCELULAR", "NUMEROCELULAR",
      "ENDERELETR"}},
    {"Dados Pessoais/Nacionalidade",
     {"SIGLAESTADONASC", "CODIGOMUNICNASC", "SEXO", "RACACOR", "ESTADOCIVIL", "GRAUINSTR", "NACIONALIDADE",
      "PAISORIGEM", "DATANATURAL", "TMPRESID", "DATACHEGADA", "TIPOVISTO", "CASADOBR", "FILHOSBR", "CARTRNE",
      "CODIGOORGAOEMISSORRNE", "EXPEDICAORNE", "VALIDRNE", "PORTNATNUMERO", "PORTNATDATA"}},
    {"Necessidades Especiais",
     {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL", "DEFREABILITADO", "DEFCOTA", "DEFOBS",
      "BRPDHPPP"}},
};
constexpr const char* kPaginaOutrosPessoa = "Outros";

// Hidden for good: a later configuration of the field keeps it so.
void OcultarCampo(TnDMClientDataSet& dm, const char* campo) {
  if (!dm.TemDefinicao(campo)) return;
  dm.GetDefinicao(campo).SetVisible(false);
  dm.EdVisibleField(campo, false);
}

const TnRuvDMFuncContratoRetificacao* TelaRetificacao(const TnDMClientDataSet* mestre) {
  return dynamic_cast<const TnRuvDMFuncContratoRetificacao*>(mestre);
}

}  // namespace

// The columns in the order of the pages, the head fields first, so that each
// page lists its fields as laid out. The photo is never read: the tab does
// not show it, and it is never written from here either (ConfigurarTabela).
std::string TnRuvDMFuncPessoaCompleto::TextoSQL() const {
  std::string sql(kFatosFuncPessoa.sql);
  const TnTabelaDef* tabela = TnDicionario::Instancia()->Tabela(kFatosFuncPessoa.tabela);
  if (!tabela) return sql;
  std::string colunas;
  std::set<std::string, TnMenorSemCaixa> postas{"FOTOFUNC"};
  auto por = [&](std::string_view coluna) {
    if (!tabela->Coluna(coluna) || !postas.emplace(coluna).second) return;
    colunas += "T_T." + std::string(coluna) + ", ";
  };
  for (const char* c : kCamposCabecalho) por(c);
  for (const TnPaginaCampos& pagina : kPaginasPessoa)
    for (const char* c : pagina.campos) por(c);
  for (const TnColunaDef& c : tabela->colunas) por(c.nome);
  sql.replace(sql.find("T_T.*"), 5, colunas + "CAST('' AS VARCHAR(1)) AS FOTOFUNC");
  return sql;
}

void TnRuvDMFuncPessoaCompleto::ConfigurarTabela() {
  TnRuvDMFuncPessoa::ConfigurarTabela();
  if (TnField* foto = nClientDataSet().FindField("FOTOFUNC")) foto->ProviderFlags.inUpdate = false;
  DistribuirPaginas(*this, kPaginasPessoa);
  for (const char* c : kCamposCabecalho) OcultarCampo(*this, c);
}

// The tab neither includes, deletes nor locates: it follows the screen's row.
void TnRuvDMFuncPessoaCompleto::DepoisConfigurar() {
  TnRuvDMFuncPessoa::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert", "actDataSetDelete", "ActAbrirCadastroLocaliza"},
                            false);
  DarPaginaAosDemais(*this, kPaginaOutrosPessoa);
}

std::int16_t TnRuvDMFuncPessoaCompleto::TipoAlteracaoESocial() const {
  const TnRuvDMFuncContratoRetificacao* tela = TelaRetificacao(DmMaster());
  const bool inclusao = tela ? tela->StateClientDataSet() == 1 : nClientDataSet().State() == TnDataSetState::dsInsert;
  return static_cast<std::int16_t>(inclusao ? bookkeeping::kTipoAlteracaoInclusao : bookkeeping::kTipoAlteracaoRetificacaoCadastral);
}

void TnRuvDMFuncPessoaCompleto::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMFuncPessoa::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (!campo || EhCampoDMFuncPessoa(campo, "TIPOALTERACAOESOCIAL"))
    ds.FieldByName("TIPOALTERACAOESOCIAL").DefinirValor(TipoAlteracaoESocial());
  if (!campo) CopiarParaMestre();
}

// The head fields this edit changed go to the screen's row while it is
// being edited; what the person typed there is not overwritten with the
// values the tab read.
void TnRuvDMFuncPessoaCompleto::CopiarParaMestre() {
  TnDMClientDataSet* mestre = DmMaster();
  if (!mestre || !mestre->nClientDataSet().EmEdicao()) return;
  TnClientDataSet& destino = mestre->nClientDataSet();
  for (const char* nome : kCamposCabecalho) {
    const TnField& origem = nClientDataSet().FieldByName(nome);
    TnField* f = destino.FindField(nome);
    if (!f || origem.Valor() == origem.OldValue() || f->Valor() == origem.Valor()) continue;
    f->DefinirValor(origem.Valor());
  }
}

// A new birth state runs the whole row's values again.
void TnRuvDMFuncPessoaCompleto::nClientDataSetChange(TnField& campo) {
  TnRuvDMFuncPessoa::nClientDataSetChange(campo);
  if (EhCampoDMFuncPessoa(&campo, "SIGLAESTADONASC") && nClientDataSet().EmEdicao()) ConfigurarAutoValor(nullptr);
}

// What the screen's row had pending goes with this tab's cancel.
void TnRuvDMFuncPessoaCompleto::nClientDataSetAfterCancel() {
  TnRuvDMFuncPessoa::nClientDataSetAfterCancel();
  TnDMClientDataSet* mestre = DmMaster();
  if (!mestre) return;
  TnClientDataSet& ds = mestre->nClientDataSet();
  if (ds.EmEdicao()) ds.Cancel();
  ds.CancelUpdates();
}

void TnRuvDMFuncPessoaCompleto::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMFuncPessoa::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukInsert) GravarQualificacao(delta);
}

// The online qualification the screen carried out, recorded for the person
// just included, in the save's transaction.
void TnRuvDMFuncPessoaCompleto::GravarQualificacao(const TnDelta& delta) {
  const TnRuvDMFuncContratoRetificacao* tela = TelaRetificacao(DmMaster());
  if (!tela || !tela->Qualificou() || !tela->QualificacaoOnline()) return;
  TnValor pessoa = PegarValorDelta(delta, "CODIGOFUNCPESSOA");
  if (pessoa.EhNulo()) pessoa = nClientDataSet().FieldByName("CODIGOFUNCPESSOA").Valor();
  TeSocialQualificacaoOnline qualificacao = *tela->QualificacaoOnline();
  qualificacao.codigo = pessoa.ComoInteger();
  qualificacao.Gravar(Contexto().Conexao(), TnCadastrosQualificacaoCadastral::Pessoa);
}

void TnRuvDMFuncPessoaDet::ConfigurarTabela() {
  TnRuvDMFuncPessoa::ConfigurarTabela();
  OcultarCampo(*this, "FOTOFUNC");
}

}  // namespace corvane

namespace nRuvDMFuncPessoa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = payroll::RegistrarSQLAlteracaoSefip,
                                    .aoFinalizar = payroll::RemoverSQLAlteracaoSefip},
                                   fw::Classe<corvane::TnRuvDMFuncPessoa>(corvane::kFatosFuncPessoa),
                                   fw::Classe<corvane::TnRuvDMFuncPessoaDet>(corvane::kFatosFuncPessoaDet),
                                   fw::Classe<corvane::TnRuvDMFuncPessoaCompleto>(corvane::kFatosFuncPessoaCompleto),
                                   fw::Classe<corvane::TnRuvDCFuncPessoa>(corvane::kFatosConsultaFuncPessoa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPessoa_U
