#include "nEscritorBase_U.h"

#include <algorithm>
#include <cstdio>

#include "nChavesTransacao_U.h"
#include "nCodigoRelativoMatriz_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kEstabMatriz = 1;

std::unique_ptr<TnClientDataSet> LerEstabMatriz(const TnPedidoEvento& p) {
  return p.conexao->Abrir(
      "SELECT TIPOINSCR, INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESTAB", kEstabMatriz}});
}

std::optional<TnData> DataOuNada(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  if (f.EhNulo()) return std::nullopt;
  return f.ComoData();
}

}  // namespace

// ---------------------------------------------------------------- failures

void FalharCampo(const TnPedidoEvento& p, const std::string& tabela, const std::string& campo,
                 const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": campo " + tabela +
                     "." + campo + " " + motivo + ".");
}

void FalharEvento(const TnPedidoEvento& p, const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": " + motivo + ".");
}

void ExigirOperacaoComXML(const TnPedidoEvento& p) {
  if (p.operacao == kOperacaoInclusao || p.operacao == kOperacaoAlteracao || p.operacao == kOperacaoRetificacao) return;
  FalharEvento(p, "operação " + std::to_string(p.operacao) + " não gera o XML do evento (a exclusão é o S-3000)");
}

// ---------------------------------------------------------------- key and transaction

TnValor ChaveDoPedido(const TnPedidoEvento& p, std::string_view campo) {
  TnValor valor = p.Chave(campo);
  if (valor.EhNulo() && p.codigoTransacao != 0 && p.conexao)
    valor = ValorChaveTransacao(*p.conexao, p.codigoEmpresa, p.codigoTransacao, p.evento, campo);
  return valor;
}

TnTransacaoEvento LerTransacaoEvento(const TnPedidoEvento& p) {
  TnTransacaoEvento t;
  t.operacao = p.operacao;
  if (p.codigoTransacao == 0 || !p.conexao) return t;
  auto ds = p.conexao->Abrir(
      "SELECT T.DATAINICIOVALIDADE, T.CODIGOESOCIALTRANSACAORETIF, R.RECIBO, R.OPERACAO AS OPERACAORETIF, "
      "R.DATAINICIOVALIDADE AS VALIDADERETIF FROM ESOCIALTRANSACAO T LEFT JOIN ESOCIALTRANSACAO R ON "
      "R.CODIGOEMPRESA = T.CODIGOEMPRESA AND R.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAORETIF "
      "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", p.codigoTransacao}});
  if (ds->IsEmpty()) return t;
  t.inicioValidade = DataOuNada(*ds, "DATAINICIOVALIDADE");
  const TnField& retif = ds->FieldByName("CODIGOESOCIALTRANSACAORETIF");
  t.retificada = retif.EhNulo() ? 0 : retif.ComoInt64();
  t.reciboRetificada = std::string(ApararEspacos(ds->FieldByName("RECIBO").ComoString()));
  const TnField& operacao = ds->FieldByName("OPERACAORETIF");
  t.operacaoRetificada = operacao.EhNulo() ? 0 : operacao.ComoInteger();
  t.inicioValidadeRetificada = DataOuNada(*ds, "VALIDADERETIF");
  return t;
}

// ---------------------------------------------------------------- employer and event

const TnCFGEmpresa& LerConfiguracao(const TnPedidoEvento& p) {
  TnESocial& esocial = eSocialRuv(*p.contexto);
  if (!esocial.TemCFGEmpresa(p.codigoEmpresa))
    throw EnGeracaoXML("A empresa " + std::to_string(p.codigoEmpresa) +
                       " não tem configuração do eSocial (ESOCIALCFG) em vigor para o evento " + p.evento + ".");
  return esocial.PegarCFGEmpresa(p.codigoEmpresa);
}

std::optional<TnEmpregador> LerEmpregador(const TnPedidoEvento& p) {
  auto matriz = LerEstabMatriz(p);
  if (matriz->IsEmpty()) return std::nullopt;
  TnEmpregador e;
  e.tpInsc = TipoInscricaoESocial(matriz->FieldByName("TIPOINSCR").ComoInteger());
  if (e.tpInsc != 1 && e.tpInsc != 2) FalharCampo(p, "ESTAB", "TIPOINSCR", "da matriz não é CNPJ nem CPF");
  e.nrInsc = InscricaoEmpregador(e.tpInsc, matriz->FieldByName("INSCRFEDERAL").ComoString());
  if (e.nrInsc.empty()) FalharCampo(p, "ESTAB", "INSCRFEDERAL", "da matriz não informado ou inválido");
  return e;
}

TnDocumentoXMLEvento::TnNo IniciarEvento(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                         const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                         TnEventoGerado& gerado) {
  gerado.idEvento = ProximoIdEvento(empregador.tpInsc, empregador.nrInsc);
  auto evento = doc.Raiz().Filho(elemento);
  evento.Atributo("Id", gerado.idEvento);
  evento.Filho("ideEvento")
      .Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
  evento.Filho("ideEmpregador").Texto("tpInsc", std::to_string(empregador.tpInsc)).Texto("nrInsc", empregador.nrInsc);
  return evento;
}

// ---------------------------------------------------------------- reading rows

std::string TextoAparado(const TnClientDataSet& ds, const char* campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}

int InteiroOuZero(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

// ---------------------------------------------------------------- validity

TnValidadeTabela ValidadeTabela(const TnPedidoEvento& p, const TnTransacaoEvento& t, const TnCFGEmpresa& cfg,
                                const std::optional<TnData>& inicioRegistro, const std::optional<TnData>& fimRegistro) {
  TnValidadeTabela v;
  v.operacao = t.operacao;
  std::optional<TnData> pedida = t.inicioValidade;
  if (t.operacao == kOperacaoRetificacao) {
    if (t.operacaoRetificada < kOperacaoInclusao || t.operacaoRetificada > kOperacaoExclusao)
      FalharCampo(p, "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAORETIF",
                  "da transação " + std::to_string(p.codigoTransacao) + " não nomeia um evento de tabela a retificar");
    v.operacao = t.operacaoRetificada;
    if (!pedida) pedida = t.inicioValidadeRetificada;
  }
  const TnData doRegistro = inicioRegistro ? *inicioRegistro : cfg.dataInicial;
  if (v.operacao == kOperacaoAlteracao && pedida && MesAno(*pedida) != MesAno(doRegistro)) {
    v.iniValid = MesAno(doRegistro);
    v.novaValidade = MesAno(*pedida);
  } else {
    v.iniValid = MesAno(pedida ? *pedida : doRegistro);
  }
  if (fimRegistro) v.fimValid = MesAno(*fimRegistro);
  return v;
}

const char* NomeOperacaoTabela(const TnPedidoEvento& p, int operacao) {
  switch (operacao) {
    case kOperacaoInclusao: return "inclusao";
    case kOperacaoAlteracao: return "alteracao";
    case kOperacaoExclusao: return "exclusao";
  }
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": operação " +
                     std::to_string(operacao) + " não gera XML de evento de tabela.");
}

void EscreverIniFimValid(TnDocumentoXMLEvento::TnNo ide, const TnValidadeTabela& v) {
  ide.Texto("iniValid", v.iniValid).TextoOpcional("fimValid", v.fimValid);
}

TnDocumentoXMLEvento::TnNo IniciarEventoTabela(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                               const char* grupoInfo, const TnPedidoEvento& p,
                                               const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                               const TnValidadeTabela& validade, TnEventoGerado& gerado) {
  return IniciarEvento(doc, elemento, empregador, cfg, gerado)
      .Filho(grupoInfo)
      .Filho(NomeOperacaoTabela(p, validade.operacao));
}

void EscreverNovaValidade(TnDocumentoXMLEvento::TnNo operacao, const TnValidadeTabela& v) {
  if (v.operacao != kOperacaoAlteracao || v.novaValidade.empty()) return;
  operacao.Filho("novaValidade").Texto("iniValid", v.novaValidade);
}

// ---------------------------------------------------------------- value forms

std::string MesAno(const TnData& d) { return PeriodoApuracao(d, false); }

std::string DataESocial(const TnData& d) { return d.ParaTextoISO(); }

std::string PeriodoApuracao(const TnData& compet, bool anual) {
  char texto[16];
  if (anual)
    std::snprintf(texto, sizeof texto, "%04d", compet.Ano());
  else
    std::snprintf(texto, sizeof texto, "%04d-%02d", compet.Ano(), compet.Mes());
  return texto;
}

std::string DoisDigitos(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", valor);
  return texto;
}

std::string ValorESocial(const TnDecimal& valor) { return valor.Arredondar(2).ParaTexto(); }

std::string ValorReinf(const TnDecimal& valor) {
  std::string texto = ValorESocial(valor);
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

std::string SoDigitos(std::string_view texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

std::string SemZerosEsquerda(std::string_view texto) {
  std::size_t i = 0;
  while (i + 1 < texto.size() && texto[i] == '0') ++i;
  return std::string(texto.substr(i));
}

std::string TextoFAP(const TnPedidoEvento& p, const TnDecimal& fap, const char* tabela, const char* campo) {
  if (fap < TnDecimal::DeTexto("0.5") || fap > TnDecimal::DeTexto("2"))
    FalharCampo(p, tabela, campo, "fora do intervalo do FAP (0,5000 a 2,0000)");
  return fap.Arredondar(4).ParaTexto();
}

// ---------------------------------------------------------------- inscriptions

int TipoInscricaoESocial(int tipoInscricaoSuite) {
  switch (tipoInscricaoSuite) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
  }
  return 0;
}

std::string InscricaoEmpregador(int tipoInscricaoESocial, const std::string& inscricaoFederal) {
  const std::string numero = SoDigitos(inscricaoFederal);
  if (tipoInscricaoESocial == 1 && numero.size() == 14) return numero.substr(0, 8);
  if (tipoInscricaoESocial == 2 && numero.size() == 11) return numero;
  return {};
}

std::pair<int, std::string> InscricaoEstabelecimento(const TnPedidoEvento& p, const TnClientDataSet& estab) {
  switch (estab.FieldByName("TIPOINSCR").ComoInteger()) {
    case 2: return {1, SoDigitos(estab.FieldByName("INSCRFEDERAL").ComoString())};
    case 3: return {4, SoDigitos(estab.FieldByName("INSCRFEDERAL").ComoString())};
    case 1: return {3, SoDigitos(estab.FieldByName("INSCRCAEPF").ComoString())};
  }
  FalharCampo(p, "ESTAB", "TIPOINSCR", "com tipo de inscrição desconhecido");
}

std::optional<std::pair<int, std::string>> InscricaoOutraEmpresa(const TnPedidoEvento& p, int codigoOutEmp) {
  auto ds = p.conexao->Abrir("SELECT TIPOINSCR, INSCRFEDERAL FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :CODIGOOUTEMP",
                             TnParametros{{"CODIGOOUTEMP", codigoOutEmp}});
  if (ds->IsEmpty()) return std::nullopt;
  const int tipo = TipoInscricaoESocial(ds->FieldByName("TIPOINSCR").ComoInteger());
  if (tipo == 0)
    FalharCampo(p, "OUTRAEMPRESA", "TIPOINSCR",
                "da outra empresa " + std::to_string(codigoOutEmp) + " com tipo de inscrição desconhecido");
  const std::string numero = SoDigitos(ds->FieldByName("INSCRFEDERAL").ComoString());
  if (numero.empty())
    FalharCampo(p, "OUTRAEMPRESA", "INSCRFEDERAL", "da outra empresa " + std::to_string(codigoOutEmp) + " não informado");
  return std::pair{tipo, numero};
}

// ---------------------------------------------------------------- processes

bool NumeroJudicialValido(std::string_view digitos) {
  if (digitos.size() != 20 || SoDigitos(digitos).size() != 20) return false;
  // NNNNNNN DD AAAA J TR OOOO: the check runs over the number without DD, "00" appended.
  const std::string semDV = std::string(digitos.substr(0, 7)) + std::string(digitos.substr(9)) + "00";
  int resto = 0;
  for (char c : semDV) resto = (resto * 10 + (c - '0')) % 97;
  const int dv = 98 - resto;
  return dv == (digitos[7] - '0') * 10 + (digitos[8] - '0');
}

TnReferenciaProcesso LerReferenciaProcesso(const TnPedidoEvento& p, int processo, bool exigirSuspensao) {
  auto ds = p.conexao->Abrir(
      "SELECT P.NUMEROPROC, S.CODIGOINDICSUSP FROM PROCESSOJUDADM P LEFT JOIN PROCESSOJUDADMINDICSUSP S ON "
      "S.CODIGOEMPRESA = P.CODIGOEMPRESA AND S.CODIGOPROCESSOJUDADM = P.CODIGOPROCESSOJUDADM "
      "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPROCESSOJUDADM = :PROCESSO ORDER BY S.CODIGOINDICSUSP",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"PROCESSO", processo}});
  if (ds->IsEmpty()) FalharCampo(p, "PROCESSOJUDADM", "CODIGOPROCESSOJUDADM", std::to_string(processo) + " não cadastrado");
  TnReferenciaProcesso r;
  r.nrProc = SoDigitos(ds->FieldByName("NUMEROPROC").ComoString());
  r.tpProc = r.nrProc.size() == 20 ? "2" : "1";
  // The suspension code is a number in the layout: "01" goes as 1.
  const std::string suspensao = SoDigitos(ds->FieldByName("CODIGOINDICSUSP").ComoString());
  r.codSusp = suspensao.empty() ? std::string() : SemZerosEsquerda(suspensao);
  if (exigirSuspensao && r.codSusp.empty())
    FalharCampo(p, "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP",
                "do processo " + std::to_string(processo) + " não informado");
  return r;
}

void EscreverProcesso(TnDocumentoXMLEvento::TnNo pai, const char* grupo, const TnPedidoEvento& p, int processo) {
  const TnReferenciaProcesso r = LerReferenciaProcesso(p, processo, true);
  pai.Filho(grupo).Texto("tpProc", r.tpProc).Texto("nrProc", r.nrProc).Texto("codSusp", r.codSusp);
}

// ---------------------------------------------------------------- rubric reference

std::string CodigoRubrica(int codigoEvento, int codigoServico) {
  return codigoServico != 0 ? "S" + std::to_string(codigoServico) : std::to_string(codigoEvento);
}

std::string TabelaRubrica(const TnPedidoEvento& p, const TnCFGEmpresa& cfg, std::string_view idTabRubrExterior) {
  std::string tabela(ApararEspacos(idTabRubrExterior));
  if (tabela.empty() || tabela == "N") {
    tabela = std::string(ApararEspacos(cfg.idTabRubr));
    if (tabela.empty()) tabela = "N";
  }
  if (tabela.size() > 8) FalharCampo(p, "ESOCIALCFG", "IDTABRUBR", "com mais de 8 caracteres");
  if (tabela.rfind("eSocial", 0) == 0) FalharCampo(p, "ESOCIALCFG", "IDTABRUBR", "não pode começar por \"eSocial\"");
  return tabela;
}

// ---------------------------------------------------------------- municipalities

std::unique_ptr<TnClientDataSet> LerMunicipio(const TnPedidoEvento& p, const std::string& uf, int municipio) {
  return p.conexao->Abrir(
      "SELECT NOMEMUNIC, CODIGOFEDERAL FROM MUNICIPIO WHERE SIGLAESTADO = :SIGLAESTADO AND CODIGOMUNIC = :CODIGOMUNIC",
      TnParametros{{"SIGLAESTADO", uf}, {"CODIGOMUNIC", municipio}});
}

std::string CodigoMunicipioFederal(const TnPedidoEvento& p, const char* tabela, const std::string& uf, int municipio) {
  if (municipio == 0) FalharCampo(p, tabela, "CODIGOMUNIC", "não informado");
  auto m = LerMunicipio(p, uf, municipio);
  if (m->IsEmpty())
    FalharCampo(p, tabela, "CODIGOMUNIC", std::to_string(municipio) + "/" + uf + " não cadastrado em MUNICIPIO");
  const std::string codigo = SoDigitos(m->FieldByName("CODIGOFEDERAL").ComoString());
  if (codigo.size() != 7)
    FalharCampo(p, "MUNICIPIO", "CODIGOFEDERAL",
                "(código IBGE) do município " + std::to_string(municipio) + "/" + uf + " não informado");
  return codigo;
}

// ---------------------------------------------------------------- the worker

void EscreverIdeVinculo(TnDocumentoXMLEvento::TnNo evento, const TnPedidoEvento& p, const TnClientDataSet& contrato) {
  const std::string cpf = SoDigitos(contrato.FieldByName("CPFFUNC").ComoString());
  if (cpf.size() != 11) FalharCampo(p, "FUNCPESSOA", "CPFFUNC", "não informado ou inválido");
  const std::string matricula = MatriculaDoContrato(contrato);
  if (matricula.empty() || matricula.size() > 30)
    FalharCampo(p, "FUNCCONTRATO", "MATRICULAESOCIAL", "não informado ou com mais de 30 caracteres");
  evento.Filho("ideVinculo").Texto("cpfTrab", cpf).Texto("matricula", matricula);
}

int GrauExposicao(std::string_view agenteNocivo) {
  const std::string codigo(ApararEspacos(agenteNocivo));
  if (codigo == "00") return 1;
  if (codigo == "15") return 2;
  if (codigo == "20") return 3;
  if (codigo == "25") return 4;
  return 0;
}

int GrauExposicaoNaData(const TnPedidoEvento& p, int codigoFuncContr, const TnData& data) {
  auto ds = p.conexao->Abrir(
      "SELECT AGENTENOCIVO FROM FUNCADICIONAL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR AND DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}, {"DATA", data}}, 1);
  if (ds->IsEmpty()) return 1;
  const std::string agente = TextoAparado(*ds, "AGENTENOCIVO");
  const int grau = GrauExposicao(agente);
  if (grau == 0)
    FalharCampo(p, "FUNCADICIONAL", "AGENTENOCIVO",
                agente + " do contrato " + std::to_string(codigoFuncContr) + " sem grau de exposição");
  return grau;
}

bool EhUF(std::string_view uf) {
  static constexpr const char* kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  return std::any_of(std::begin(kUFs), std::end(kUFs), [&](const char* u) { return uf == u; });
}

std::string HoraHHMM(int minutosDoDia) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d%02d", (minutosDoDia / 60) % 24, minutosDoDia % 60);
  return texto;
}

// ---------------------------------------------------------------- professional council

void EscreverConselhoProfissional(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& p,
                                  const TnConselhoResponsavel& r) {
  const int codigoConselho = r.codigoConselho;
  auto ds = p.conexao->Abrir(
      "SELECT C.SIGLACONSELHO FROM CONSELHOPROFISEMPRESA E JOIN CONSELHOPROFIS C ON C.CODIGOCONSELHO = "
      "E.CODIGOCONSELHO WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOCONSELHO = :CODIGOCONSELHO",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOCONSELHO", codigoConselho}});
  if (ds->IsEmpty())
    FalharCampo(p, "CONSELHOPROFISEMPRESA", "CODIGOCONSELHO",
                std::to_string(codigoConselho) + " não é um conselho profissional da empresa");
  const std::string sigla = EmMaiusculas(TextoAparado(*ds, "SIGLACONSELHO"));
  const std::string nr(ApararEspacos(r.numero));
  const std::string estado = EmMaiusculas(ApararEspacos(r.uf));
  if (nr.empty() || nr.size() > 14)
    FalharCampo(p, r.tabela, r.campoNumero, "no conselho " + sigla + " não informado ou com mais de 14 caracteres");
  if (!EhUF(estado))
    FalharCampo(p, r.tabela, r.campoUF, "do conselho " + sigla + " não é um estado");
  const char* ide = sigla == "CRM" ? "1" : sigla == "CREA" ? "2" : "9";
  pai.Texto("ideOC", ide);
  if (std::string_view(ide) == "9") pai.Texto("dscOC", sigla.substr(0, 20));
  pai.Texto("nrOC", nr).Texto("ufOC", estado);
}

// ---------------------------------------------------------------- tax workplaces

std::string CodigoLotacao(const TnPedidoEvento& p, int codigoLotacao) {
  if (UtilizaCodigosRelativosdaMatriz(*p.conexao, p.codigoEmpresa)) {
    auto ds = p.conexao->Abrir(
        "SELECT CODIGOMATRIZRELAT FROM LOTACAOEMPRESA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
        "CODIGOLOTACAO = :CODIGOLOTACAO",
        TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOLOTACAO", codigoLotacao}});
    if (!ds->IsEmpty()) {
      const std::string relativo = TextoAparado(*ds, "CODIGOMATRIZRELAT");
      if (!relativo.empty()) return relativo;
    }
  }
  return std::to_string(codigoLotacao);
}

namespace {

constexpr const char* kSelecaoLotacaoUnidade =
    "SELECT CODIGOLOTACAO, TIPOLOTACAO, CODIGOFPAS, CODIGOESTAB, CLASSIFORGAN, 0 AS CODIGOOUTEMP, COMPETINICIAL, "
    "COMPETFINAL, ATIVIDADESIMPLES FROM ORGANOGRAMALOTACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ";
constexpr const char* kSelecaoLotacaoOutraEmpresa =
    "SELECT CODIGOLOTACAO, TIPOLOTACAO, CODIGOFPAS, 0 AS CODIGOESTAB, '' AS CLASSIFORGAN, CODIGOOUTEMP, "
    "COMPETINICIAL, CAST(NULL AS DATE) AS COMPETFINAL, 0 AS ATIVIDADESIMPLES FROM OUTRAEMPEMPLOTACAO WHERE "
    "CODIGOEMPRESA = :CODIGOEMPRESA AND ";

// The rows of a selection by start; the one in force at the competence
// (ending after it when the row ends), else (none asked) the earliest.
std::optional<TnLinhaLotacao> LinhaEmVigor(const TnPedidoEvento& p, const std::string& sql, TnParametros parametros,
                                           const std::optional<TnData>& compet) {
  parametros.Adicionar("CODIGOEMPRESA", p.codigoEmpresa);
  auto ds = p.conexao->Abrir(sql + " ORDER BY COMPETINICIAL", parametros);
  std::optional<TnLinhaLotacao> escolhida;
  for (; !ds->Eof(); ds->Next()) {
    TnLinhaLotacao l;
    l.codigoLotacao = InteiroOuZero(*ds, "CODIGOLOTACAO");
    l.tipoLotacao = InteiroOuZero(*ds, "TIPOLOTACAO");
    l.fpas = InteiroOuZero(*ds, "CODIGOFPAS");
    l.codigoEstab = InteiroOuZero(*ds, "CODIGOESTAB");
    l.classifOrgan = TextoAparado(*ds, "CLASSIFORGAN");
    l.codigoOutEmp = InteiroOuZero(*ds, "CODIGOOUTEMP");
    l.atividadeSimples = InteiroOuZero(*ds, "ATIVIDADESIMPLES");
    l.inicio = ds->FieldByName("COMPETINICIAL").ComoData();
    l.fim = DataOuNada(*ds, "COMPETFINAL");
    if (!compet) return l;
    const TnData mes = TnData::DeAnoMesDia(compet->Ano(), compet->Mes(), 1);
    if (l.inicio > *compet) break;
    if (!l.fim || *l.fim >= mes) escolhida = l;
  }
  return escolhida;
}

}  // namespace

std::optional<TnLinhaLotacao> LinhaDaLotacao(const TnPedidoEvento& p, int codigoLotacao,
                                             const std::optional<TnData>& compet) {
  for (const char* selecao : {kSelecaoLotacaoUnidade, kSelecaoLotacaoOutraEmpresa}) {
    std::optional<TnLinhaLotacao> l = LinhaEmVigor(p, std::string(selecao) + "CODIGOLOTACAO = :CODIGOLOTACAO",
                                                   TnParametros{{"CODIGOLOTACAO", codigoLotacao}}, compet);
    if (!l && compet) l = LinhaEmVigor(p, std::string(selecao) + "CODIGOLOTACAO = :CODIGOLOTACAO",
                                       TnParametros{{"CODIGOLOTACAO", codigoLotacao}}, std::nullopt);
    if (l) return l;
  }
  return std::nullopt;
}

std::optional<TnLinhaLotacao> LotacaoDaUnidade(const TnPedidoEvento& p, int codigoEstab, std::string_view classifOrgan,
                                               const TnData& compet) {
  return LinhaEmVigor(p, std::string(kSelecaoLotacaoUnidade) + "CODIGOESTAB = :CODIGOESTAB AND CLASSIFORGAN = :CLASSIFORGAN",
                      TnParametros{{"CODIGOESTAB", codigoEstab}, {"CLASSIFORGAN", std::string(classifOrgan)}}, compet);
}

std::optional<TnLinhaLotacao> LotacaoDaOutraEmpresa(const TnPedidoEvento& p, int codigoOutEmp, const TnData& compet) {
  return LinhaEmVigor(p, std::string(kSelecaoLotacaoOutraEmpresa) + "CODIGOOUTEMP = :CODIGOOUTEMP",
                      TnParametros{{"CODIGOOUTEMP", codigoOutEmp}}, compet);
}

}  // namespace bookkeeping
