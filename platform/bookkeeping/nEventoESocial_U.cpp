#include "nEventoESocial_U.h"

#include <algorithm>
#include <utility>

#include "nControleXMLeSocial_U.h"
#include "nESocialCfg_U.h"
#include "nUtilEventoESocial_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// Where the company's rows of an event live when that is not the first
// table the catalogue lists for it (the catalogue keeps its own order, the
// order rows are recorded in): the registry of the company's own rows.
struct TnTabelaDaEmpresa {
  std::string_view evento;
  std::string_view tabela;
};
constexpr TnTabelaDaEmpresa kTabelasDaEmpresa[] = {
    {"S-1005", "ESTAB"},        {"S-1010", "EVENTOEMP"},    {"S-1020", "LOTACAO"},
    {"S-1030", "CARGOEMPRESA"}, {"S-1050", "HORARIOEMPRESA"}, {"S-2200", "FUNCCONTRATO"},
    {"S-2205", "FUNCCONTRATO"}, {"S-2206", "FUNCCONTRATO"}, {"S-2230", "AFASTAMENTO"},
};

std::vector<std::string> MontarTabelas(const TnEventoCatalogo& evento) {
  std::vector<std::string> tabelas;
  for (const auto& t : kTabelasDaEmpresa)
    if (t.evento == evento.codigo) tabelas.emplace_back(t.tabela);
  for (const auto& t : evento.tabelas)
    if (std::find(tabelas.begin(), tabelas.end(), t) == tabelas.end()) tabelas.emplace_back(t);
  return tabelas;
}

// The company's rows of a declared table; nothing for a pseudo-table.
TnRegistroArvore Registro(const std::string& tabela) {
  TnRegistroArvore registro{tabela, {}, {}};
  if (const TnTabelaDef* def = TnDicionario::Instancia()->Tabela(tabela)) {
    registro.sql = "SELECT * FROM " + def->nome;
    if (def->Coluna("CODIGOEMPRESA")) registro.sql += " WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
  }
  return registro;
}

}  // namespace

TnEventoESocial::TnEventoESocial(int codigoEmpresa, const TnEventoCatalogo& evento, std::string versaoLeiaute)
    : codigoEmpresa_(codigoEmpresa),
      evento_(&evento),
      nome_(evento.codigo),
      versaoLeiaute_(std::move(versaoLeiaute)),
      tabelas_(MontarTabelas(evento)) {
  camposControle_.emplace_back("CODIGOEMPRESA");
  for (const auto& c : evento.camposChave) camposControle_.emplace_back(c);
}

std::vector<std::string> TnEventoESocial::GetPredecessores() const {
  return {evento_->predecessores.begin(), evento_->predecessores.end()};
}

bool TnEventoESocial::EhCampoCodigoEmpresa(std::string_view campo) { return IguaisSemCaixa(campo, "CODIGOEMPRESA"); }

std::vector<std::string> TnEventoESocial::PegarCampos() const {
  std::vector<std::string> campos;
  if (tabelas_.empty()) return campos;
  if (const TnTabelaDef* tabela = TnDicionario::Instancia()->Tabela(tabelas_.front()))
    for (const auto& coluna : tabela->colunas) campos.push_back(coluna.nome);
  return campos;
}

std::string TnEventoESocial::GetSQLPadrao() const {
  return "SELECT ESD.* FROM " + TneSocialUtil::PegarTabelaeSocialDados(nome_) +
         " ESD JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = ESD.CODIGOEMPRESA"
         " AND EST.CODIGOESOCIALTRANSACAO = ESD.CODIGOESOCIALTRANSACAO"
         " WHERE EST.CODIGOEMPRESA = :CODIGOEMPRESA AND EST.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO";
}

std::string TnEventoESocial::GetSQLExclusao() const {
  return "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.EVENTO, EST.RECIBO FROM ESOCIALTRANSACAO EST"
         " WHERE EST.CODIGOEMPRESA = :CODIGOEMPRESA AND EST.EVENTO = '" +
         nome_ + "' AND EST.STATUS IN (8, 15) AND EST.RECIBO IS NOT NULL";
}

TnRegistroArvore TnEventoESocial::PegarArvore() const {
  const std::string tabelaDados = TneSocialUtil::PegarTabelaeSocialDados(nome_);
  TnRegistroArvore raiz = tabelas_.empty() ? Registro(tabelaDados) : Registro(tabelas_.front());
  if (!tabelas_.empty()) raiz.filhos.push_back(Registro(tabelaDados));
  for (std::size_t i = 1; i < tabelas_.size(); ++i) raiz.filhos.push_back(Registro(tabelas_[i]));
  return raiz;
}

TnNoEstruturaXml TnEventoESocial::PegarEstruturaXml() const {
  const std::string esquema = EsquemaDoEvento(nome_, evento_->raizXML, evento_->escrituracao, versaoLeiaute_);
  if (esquema.empty())
    throw EnValidacaoXML("Leiaute do evento " + nome_ + " (versão " + versaoLeiaute_ + ") não encontrado em " +
                         PastaEsquemas() + ".");
  return LerEstruturaLeiaute(esquema);
}

void TnArquivoEventoESocial::Adicionar(std::string_view xml) {
  arquivo_.append(xml);
  if (!arquivo_.empty() && arquivo_.back() != '\n') arquivo_.push_back('\n');
}

std::unique_ptr<TnEventoESocial> TnESocialFabrica::CriarEvento(int codigoEmpresa, std::string_view evento,
                                                               std::string_view versaoLeiaute) {
  const TnEventoCatalogo* catalogo = PegarEventoCatalogo(evento);
  if (!catalogo) return nullptr;
  std::string versao(versaoLeiaute);
  if (versao.empty())
    versao = catalogo->escrituracao == TnEscrituracao::EFDReinf ? TnControleXMLEFDReinf::kVersaoPadrao
                                                                 : TnControleXMLeSocial::kVersaoPadrao;
  return std::make_unique<TnEventoESocial>(codigoEmpresa, *catalogo, std::move(versao));
}

std::unique_ptr<TnArquivoEventoESocial> TnESocialFabrica::CriarArquivo(int codigoEmpresa, std::string_view evento,
                                                                       std::string_view versaoLeiaute) {
  auto objeto = CriarEvento(codigoEmpresa, evento, versaoLeiaute);
  if (!objeto) return nullptr;
  return std::make_unique<TnArquivoEventoESocial>(std::move(objeto));
}

std::unique_ptr<TnEventoESocial> TnESocial::Evento(int codigoEmpresa, std::string_view evento) const {
  return TnESocialFabrica::CriarEvento(codigoEmpresa, evento);
}

std::vector<std::string> MervikDigitalListaEventos() {
  std::vector<std::string> eventos;
  for (const auto& e : CatalogoEventos()) eventos.emplace_back(e.codigo);
  return eventos;
}

}  // namespace bookkeeping
