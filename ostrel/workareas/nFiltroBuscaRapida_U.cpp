#include "nFiltroBuscaRapida_U.h"

#include <stdexcept>
#include <vector>

#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/bookkeeping/nUtilEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace ostrel {

using namespace fw;
namespace util = bookkeeping::TneSocialUtil;

namespace {

constexpr const char* kEventosCompetencia[] = {"S-1200", "S-1202", "S-1207", "S-1210", "S-1250", "S-1260",
                                               "S-1270", "S-1280", "S-1295", "S-1298", "S-1299", "S-1300"};

std::string TextoInclusaoStatus(std::initializer_list<std::span<const int>> listas) {
  std::string r;
  for (std::span<const int> l : listas) r += (r.empty() ? "" : ";") + ListaStatusInclusao(l);
  return r;
}

// Appends a piece on its own line.
void Acrescentar(std::string& texto, const std::string& parte) {
  if (parte.empty()) return;
  texto += (texto.empty() ? "" : "\n") + parte;
}

// A ";"-joined list of values read by a statement, each quoted as text.
std::string ColunaComoLista(TnDMConexao& conexao, const std::string& sql) {
  auto linhas = conexao.Abrir(sql);
  std::string r;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) r += (r.empty() ? "" : ";") + linhas->Fields(0).ComoString();
  return r;
}

}  // namespace

TnFiltroBuscaRapida::TnFiltroBuscaRapida(TnLeitorParametro parametros, std::string commandTextOriginal,
                                         std::function<void(const std::string&)> aplicar)
    : usaCalculoPatronal([](int empresa) {
        return payroll::TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa, TnData());
      }),
      parametros_(std::move(parametros)),
      commandTextOriginal_(std::move(commandTextOriginal)),
      aplicar_(std::move(aplicar)) {
  if (TnContextoHost* c = TnContextoHost::AtualOuNulo()) tipoCon_ = c->Conexao().PegarTipoCon();
}

std::string TnFiltroBuscaRapida::P(std::string_view alias) const {
  return std::string(ApararEspacos(parametros_(alias)));
}

int TnFiltroBuscaRapida::StatusEscolhido() const {
  const std::string s = P("Status");
  if (s == "0") return 0;
  const int v = InteiroDeTextoOuZero(s);
  return v == 0 ? kFiltroSelecione : v;
}

std::string TnFiltroBuscaRapida::Statement(const std::string& condicao) const {
  std::string sql = commandTextOriginal_;
  const auto pos = sql.find(kFiltroFixoAreaTrabalho);
  if (pos != std::string::npos)
    sql.replace(pos, std::string_view(kFiltroFixoAreaTrabalho).size(), "from ESOCIALTRANSACAO t_t where " + condicao);
  return sql;
}

void TnFiltroBuscaRapida::FiltrarDadosIniciais() {
  aplicar_(Statement(CondicaoPadrao(TnDataHora::Agora())));
  FTipoFiltro = 0;
}

void TnFiltroBuscaRapida::FiltrarCadastro() {
  const std::string parametros = CondicaoParametros();
  if (ApararEspacos(parametros).empty()) return FiltrarDadosIniciais();
  aplicar_(Statement(parametros + "\n" + FiltroIgual("ESCRITURACAO", TnValor(1), true, TnTipoCampo::Integer, tipoCon_) +
                     "\n" + CondicaoStatus(true)));
  FTipoFiltro = 1;
}

std::string TnFiltroBuscaRapida::CondicaoStatus(bool comE) const {
  const std::span<const int> lista = StatusDoFiltro(StatusEscolhido());
  if (lista.empty()) return {};
  std::string c = FiltroInclusion("STATUS", ListaStatusInclusao(lista), false, kInclusaoInteiro, tipoCon_);
  if (StatusEscolhido() == kFiltroOutros) c = "(" + c + ")";
  return comE ? " AND " + c : c;
}

std::string TnFiltroBuscaRapida::CondicaoPadrao(const TnDataHora& agora) const {
  const std::string a = FiltroInclusion(
      "STATUS", TextoInclusaoStatus({kStatusRejeitadas, kStatusPendentes, kStatusEmAndamento}), false,
      kInclusaoInteiro, tipoCon_);
  const std::string b =
      FiltroInclusion("STATUS", ListaStatusInclusao(kStatusProcessadas), false, kInclusaoInteiro, tipoCon_) +
      FiltroEntre("DATAHORALCTO", TnValor(InicioJanelaPadrao(agora)), TnValor(FimJanelaPadrao(agora)), true,
                  TnTipoCampo::TimeStamp, tipoCon_);
  const std::string x =
      StatusEscolhido() == kFiltroOutros
          ? " or (" + FiltroInclusion("STATUS", ListaStatusInclusao(kStatusOutros), false, kInclusaoInteiro, tipoCon_) + ")"
          : "";
  return "((" + a + ") or (" + b + ")" + x + ")" +
         FiltroIgual("ESCRITURACAO", TnValor(1), true, TnTipoCampo::Integer, tipoCon_) +
         FiltroIgual("CODIGOEMPRESA", TnValor(EmpresaGlobalAreaTrabalho()), true, TnTipoCampo::Integer, tipoCon_) +
         "\n" + CondicaoStatus(true);
}

std::string TnFiltroBuscaRapida::CondicaoParametros() const {
  std::string t;
  auto comE = [&t] { return !t.empty(); };
  Acrescentar(t, FiltroInclusion("CODIGOEMPRESA", P("pCodigoEmpresa"), comE(), kInclusaoInteiro, tipoCon_));
  Acrescentar(t, FiltroIgual("CODIGOESOCIALTRANSACAO", TnValor(P("pCODIGOESOCIALTRANSACAO")), comE(),
                             TnTipoCampo::LargeInt, tipoCon_));
  const std::string de = P("pDataInicial");
  const std::string ate = P("pDataFinal");
  const auto inicio = TnData::Ler(de);
  const auto fim = TnData::Ler(ate);
  if (!de.empty() && !inicio) throw std::invalid_argument("Data inválida: " + de);
  if (!ate.empty() && !fim) throw std::invalid_argument("Data inválida: " + ate);
  Acrescentar(t, FiltroEntre("DATAHORALCTO", inicio ? TnValor(TnDataHora(*inicio)) : TnValor(),
                             fim ? TnValor(FimJanelaPadrao(TnDataHora(*fim))) : TnValor(), comE(),
                             TnTipoCampo::TimeStamp, tipoCon_));
  Acrescentar(t, FiltroIgual("EVENTO", TnValor(P("pEvento")), comE(), TnTipoCampo::String, tipoCon_));
  Acrescentar(t, FiltroIgual("RECIBO", TnValor(P("pRecibo")), comE(), TnTipoCampo::String, tipoCon_));
  if (const std::string grupo = P("pCODIGOGRUPOPROC"); !grupo.empty())
    Acrescentar(t, std::string(comE() ? " and " : "") +
                       "exists(select 1 from GRUPOEMPRESA GP where GP.CODIGOEMPRESAPROC = t_t.CODIGOEMPRESA " +
                       " and GP.CODIGOGRUPOPROC = " + ValorParaSQL(TnValor(grupo), tipoCon_, TnTipoCampo::Integer) +
                       ")");
  Acrescentar(t, CondicaoTrabalhador(comE()));
  Acrescentar(t, CondicaoCampoChave("S-1030", "CARGOEMPRESA", "CODIGOCARGO", P("pCODIGOCARGO"), comE(),
                                    kInclusaoTexto, false));
  Acrescentar(t, CondicaoCampoChave("S-1050", "HORARIOEMPRESA", "CODIGOHORARIO", P("pCODIGOHORARIO"), comE(),
                                    kInclusaoTexto, false));
  Acrescentar(t, CondicaoCampoChave("S-1010", "EVENTOEMP", "CODIGOEVENTO", P("pEventoVerba"), comE(), kInclusaoTexto,
                                    false));
  if (const std::string lotacao = P("pLotacao"); !lotacao.empty()) {
    const char* tabela = usaCalculoPatronal(EmpresaGlobalAreaTrabalho()) ? "LOTACAOTRIBUTARIA" : "LOTACAO";
    Acrescentar(t, CondicaoCampoChave("S-1020", tabela, "CODIGOLOTACAO", lotacao, comE(), kInclusaoTexto, false));
  }
  Acrescentar(t, CondicaoCompetencia(comE()));
  return t;
}

std::string TnFiltroBuscaRapida::CondicaoTrabalhador(bool comE) const {
  const std::string contratos = P("pCODIGOFUNCCONTRATO");
  const std::string cpfDigitado = P("pINSCRFEDERAL");
  if (contratos.empty() && cpfDigitado.empty()) return {};
  const std::string cpf = FormatarInscrFederal(tifCPF, cpfDigitado);
  auto k = [this](std::string_view campo, const std::string& valor) {
    return CondicaoCampoChave("", "", campo, valor, false, kInclusaoTexto, false);
  };
  const std::string abre = comE ? " and (" : "(";
  if (!contratos.empty() && !cpfDigitado.empty()) return abre + k("CODIGOFUNCCONTR", contratos) + " or " + k("CPFFUNC", cpf) + ")";
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const std::string empresas = P("pCodigoEmpresa");
  std::string p;
  if (!contratos.empty()) {
    p = k("CODIGOFUNCCONTR", contratos);
    const std::string pessoas = ColunaComoLista(
        conexao, "select CODIGOFUNCPESSOA from FUNCCONTRATO where " +
                     FiltroInclusion("CODIGOFUNCCONTR", contratos, false, kInclusaoInteiro, tipoCon_) +
                     FiltroInclusion("CODIGOEMPRESA", empresas, true, kInclusaoInteiro, tipoCon_));
    if (!pessoas.empty()) {
      const std::string cpfs = ColunaComoLista(
          conexao, "select CPFFUNC from FUNCPESSOA where " +
                       FiltroInclusion("CODIGOFUNCPESSOA", pessoas, false, kInclusaoInteiro, tipoCon_));
      if (!cpfs.empty()) p += " or " + k("CPFFUNC", cpfs);
    }
  } else {
    p = k("CPFFUNC", cpf);
    const std::string pessoas = ColunaComoLista(
        conexao, "select CODIGOFUNCPESSOA from FUNCPESSOA where " +
                     FiltroIgual("CPFFUNC", TnValor(cpfDigitado), false, TnTipoCampo::String, tipoCon_));
    if (!pessoas.empty()) {
      const std::string codigos = ColunaComoLista(
          conexao, "select CODIGOFUNCCONTR from FUNCCONTRATO where " +
                       FiltroInclusion("CODIGOFUNCPESSOA", pessoas, false, kInclusaoInteiro, tipoCon_) +
                       FiltroInclusion("CODIGOEMPRESA", empresas, true, kInclusaoInteiro, tipoCon_));
      if (!codigos.empty()) p += " or " + k("CODIGOFUNCCONTR", codigos);
    }
  }
  return (comE ? " and(" : "(") + p + ")";
}

std::string TnFiltroBuscaRapida::CondicaoCompetencia(bool comE) const {
  const std::string texto = P("pCompetencia");
  if (texto.empty()) return {};
  auto compet = TnData::LerMesAno(texto);
  if (!compet) compet = TnData::Ler(texto);
  if (!compet) throw std::invalid_argument("Competência inválida: " + texto);
  std::string c = std::string(comE ? " AND ( " : "( ") +
                  FiltroIgual("DATA", TnValor(*compet), false, TnTipoCampo::Date, tipoCon_);
  for (const char* evento : kEventosCompetencia) {
    // The event-data tables keep the competence as a date; the generic one as its text.
    const bool propria = util::UsaNovaTabelaEsocialDados(evento);
    c += CondicaoCampoChave(evento, "", "COMPET", propria ? compet->ParaTextoISO() : TnValor(*compet).ComoString(),
                            false, propria ? kInclusaoData : kInclusaoTexto, true);
  }
  return c + " ) ";
}

std::string TnFiltroBuscaRapida::CondicaoCampoChave(std::string_view evento, std::string_view tabela,
                                                    std::string_view campo, const std::string& valor, bool comE,
                                                    int tipo, bool comOu) const {
  if (ApararEspacos(valor).empty()) return {};
  std::vector<std::string> partes;
  auto nova = [&](const std::string& tabelaDados) {
    partes.push_back(" SELECT 1    FROM " + tabelaDados + " ESD " +
                     "  WHERE ESD.CODIGOESOCIALTRANSACAO = T_T.CODIGOESOCIALTRANSACAO " +
                     "    AND ESD.CODIGOEMPRESA = T_T.CODIGOEMPRESA " +
                     FiltroInclusion("ESD." + std::string(campo), valor, true, tipo, tipoCon_));
  };
  if (evento.empty()) {
    for (const std::string& e : util::PegarEventosCampoChavePrimaria(campo))
      if (util::UsaNovaTabelaEsocialDados(e)) nova(util::PegarTabelaeSocialDados(e));
  } else if (util::UsaNovaTabelaEsocialDados(evento)) {
    nova(util::PegarTabelaeSocialDados(evento));
  }
  if (evento.empty() || !util::UsaNovaTabelaEsocialDados(evento)) {
    std::string g =
        " SELECT 1    FROM ESOCIALDADOS ESD   WHERE ESD.CODIGOESOCIALTRANSACAO = T_T.CODIGOESOCIALTRANSACAO     AND "
        "ESD.CODIGOEMPRESA = T_T.CODIGOEMPRESA     AND ESD.CAMPO = " +
        ValorParaSQL(TnValor(std::string(campo)), tipoCon_) +
        FiltroInclusion("ESD.VALOR", valor, true, tipo == kInclusaoData ? kInclusaoTexto : tipo, tipoCon_);
    if (!ApararEspacos(tabela).empty()) g += " AND ESD.TABELA = " + ValorParaSQL(TnValor(std::string(tabela)), tipoCon_);
    partes.push_back(g);
  }
  std::string r;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    const char* prefixo = i > 0 ? " OR " : comE ? " AND " : comOu ? " OR " : "";
    r += "\n" + std::string(prefixo) + "EXISTS(" + partes[i] + ")";
  }
  // Several parts under an AND belong together.
  if (comE && partes.size() > 1) r = "\n AND (" + r.substr(6) + ")";
  return r;
}

}  // namespace ostrel
